#include "services/ws/rpc_router.h"

#include <optional>
#include <stdexcept>

namespace TavPlugin::RPC {

namespace {

// Module and method of "Module.Method"; nothing for any other number of parts. Empty parts count
// as parts, as a plain split would give them.
std::optional<std::pair<std::string_view, std::string_view>> SplitAction(std::string_view action) {
  std::size_t dot = action.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  if (action.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
  return std::pair{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(std::string_view action, OnRPCReq cb) {
  auto parts = SplitAction(action);
  if (!parts) throw std::invalid_argument("RPC action should be Module.Method");
  Register(std::string(parts->first), std::string(parts->second), std::move(cb));
}

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq cb) {
  rpcMap_[module][method] = std::move(cb);
}

OnRPCReq RPCRouter::Get(std::string_view action) const {
  auto parts = SplitAction(action);
  if (!parts) return {};
  auto module = rpcMap_.find(parts->first);
  if (module == rpcMap_.end()) return {};
  auto method = module->second.find(parts->second);
  if (method == module->second.end()) return {};
  return method->second;
}

void RPCRouter::Remove(const std::string& module, const std::string& method) {
  auto found = rpcMap_.find(module);
  if (found == rpcMap_.end()) return;
  found->second.erase(method);
  if (found->second.empty()) rpcMap_.erase(found);
}

void RPCRouter::Remove(const std::string& module) {
  rpcMap_.erase(module);
}

void RPCRouter::RemoveAll() {
  rpcMap_.clear();
}

}  // namespace TavPlugin::RPC
