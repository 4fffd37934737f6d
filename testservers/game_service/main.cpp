// The game-service stand-in: game-service actions, files under --root and whatever other route
// files register, with scripted behaviours. Serves on 127.0.0.1 until SIGTERM.
//
//   game_service --port 0 [--script FILE] [--root DIR]

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "behaviours.h"
#include "http_server.h"
#include "router.h"
#include "server_state.h"

namespace {

int Usage(const char* problem) {
  std::fprintf(stderr, "game_service: %s\nusage: game_service --port N [--script FILE] [--root DIR]\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0;
  std::string scriptFile;
  std::string root;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (i + 1 >= argc) return Usage("an option lacks its value");
    std::string value = argv[++i];
    if (option == "--port") {
      char* end = nullptr;
      port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) return Usage("--port takes 0 to 65535");
    } else if (option == "--script") {
      scriptFile = value;
    } else if (option == "--root") {
      root = value;
    } else {
      return Usage("unknown option");
    }
  }

  // Every thread inherits the blocked set, so only the sigwait below ever sees these.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client that closes while an answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);

  TestServers::ServerState state;
  TestServers::Behaviours behaviours;
  if (!scriptFile.empty()) {
    std::ifstream in(scriptFile);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !behaviours.Load(text.str(), error)) {
      std::fprintf(stderr, "game_service: cannot use the script %s: %s\n", scriptFile.c_str(), error.c_str());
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
