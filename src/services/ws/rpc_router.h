#pragma once
// Handlers for the server's requests and pushes, by action "Module.Method". C++ has no
// reflection, so an object's handlers are registered by naming its member functions:
//
//   router.Register("Shop", this, {{"Buy", &Shop::Buy}, {"Refresh", &Shop::Refresh}});

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "services/ws/rpc_req.h"

namespace TavPlugin::RPC {

class RPCRouter {
 public:
  // Throws std::invalid_argument "RPC action should be Module.Method" unless the action has
  // exactly two parts around one '.'.
  void Register(std::string_view action, OnRPCReq cb);
  // Adds or replaces the handler.
  void Register(const std::string& module, const std::string& method, OnRPCReq cb);
  // Each member function under its own method name, bound to the object (which must outlive its
  // registration: Remove(module) before it goes).
  template <typename T>
  void Register(const std::string& module, T* obj,
                std::initializer_list<std::pair<std::string, void (T::*)(const RPCReqPtr&)>> methods) {
    for (const auto& [method, member] : methods) {
      Register(module, method, [obj, member](const RPCReqPtr& req) { (obj->*member)(req); });
    }
  }

  // The handler, or an empty one when the action is not "Module.Method" or nothing is registered.
  OnRPCReq Get(std::string_view action) const;

  void Remove(const std::string& module, const std::string& method);
  void Remove(const std::string& module);
  void RemoveAll();

 private:
  std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> rpcMap_;
};

}  // namespace TavPlugin::RPC
