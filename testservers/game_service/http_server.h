#pragma once
// The HTTP side of the stand-in: one thread per connection (a held request must not stop the
// others), requests read whole, bodies raw-inflated, scripted behaviours applied around the
// routes. The control paths under /_control/ bypass the script and the log.

#include <cstdint>

#include "behaviours.h"
#include "router.h"
#include "server_state.h"

namespace TestServers {

class HttpServer {
 public:
  HttpServer(Router& router, Behaviours& behaviours, ServerState& state)
      : router_(router), behaviours_(behaviours), state_(state) {}

  // Binds 127.0.0.1:port (0: the system's choice), prints "LISTENING <port>" and serves on a
  // background thread. False, after a line on stderr, when the port cannot be bound.
  bool Start(std::uint16_t port);

 private:
  Router& router_;
  Behaviours& behaviours_;
  ServerState& state_;
};

}  // namespace TestServers
