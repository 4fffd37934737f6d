#pragma once
// Paths to handlers. An exact path wins over a prefix; of two prefixes the longer wins. Each
// *_routes.cpp file offers one Register function that main calls.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "request.h"
#include "server_state.h"

namespace TestServers {

using Handler = std::function<Reply(const Request&)>;

class Router {
 public:
  void Add(std::string path, Handler handler) { exact_[std::move(path)] = std::move(handler); }
  void AddPrefix(std::string prefix, Handler handler) { prefixes_[std::move(prefix)] = std::move(handler); }

  const Handler* Find(const std::string& path) const;

 private:
  std::map<std::string, Handler> exact_;
  std::map<std::string, Handler> prefixes_;
};

// What every route file may use.
struct RouteContext {
  ServerState& state;
  std::filesystem::path root;
};

void RegisterServiceRoutes(Router& router, RouteContext& context);
void RegisterFileRoutes(Router& router, RouteContext& context);
void RegisterUpdateRoutes(Router& router, RouteContext& context);
void RegisterOrderRoutes(Router& router, RouteContext& context);
void RegisterRedeemRoutes(Router& router, RouteContext& context);

}  // namespace TestServers
