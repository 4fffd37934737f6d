// The game-service stand-in: game-service actions, files under --root and whatever other route
// files register, with scripted behaviours. Serves on 127.0.0.1 until SIGTERM.
//
//   game_service --port 0 [--script FILE] [--root DIR]

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "../stand_in_main.h"
#include "behaviours.h"
#include "http_server.h"
#include "router.h"
#include "server_state.h"

int main(int argc, char** argv) {
  const std::optional<TestServers::StandInOptions> options =
      TestServers::ParseStandInOptions("game_service", argc, argv);
  if (!options) return 2;
  const long port = options->port;
  const std::string& root = options->root;

  // Before any thread starts, so that only the sigwait below sees the stop signals.
  sigset_t stopSignals = TestServers::BlockStopSignals();

  TestServers::ServerState state;
  TestServers::Behaviours behaviours;
  if (!options->scriptFile.empty()) {
    const std::optional<std::string> text = TestServers::ReadScriptFile(options->scriptFile);
    std::string error;
    if (!text || !behaviours.Load(*text, error)) {
      std::fprintf(stderr, "game_service: cannot use the script %s: %s\n", options->scriptFile.c_str(),
                   error.c_str());
      return 2;
    }
  }

  TestServers::Router router;
  TestServers::RouteContext context{state, root};
  TestServers::RegisterServiceRoutes(router, context);
  TestServers::RegisterFileRoutes(router, context);
  TestServers::RegisterUpdateRoutes(router, context);
  TestServers::RegisterOrderRoutes(router, context);
  TestServers::RegisterRedeemRoutes(router, context);

  TestServers::HttpServer server(router, behaviours, state);
  if (!server.Start(static_cast<std::uint16_t>(port))) return 1;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::fflush(stdout);
  // Held and open connections die with the process; nothing is written to disk.
  _exit(0);
}
