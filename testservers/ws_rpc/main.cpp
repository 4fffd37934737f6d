// The websocket RPC peer: answers a client's requests as its script says, sends requests, pushes
// and kills of its own on command, and logs every frame in plain text. Serves on 127.0.0.1
// until SIGTERM.
//
//   ws_rpc --port 0 [--script FILE] [--root DIR]

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "../stand_in_main.h"
#include "peer_server.h"

int main(int argc, char** argv) {
  const std::optional<TestServers::StandInOptions> options =
      TestServers::ParseStandInOptions("ws_rpc", argc, argv);
  if (!options) return 2;
  const long port = options->port;

  // Before any thread starts, so that only the sigwait below sees the stop signals.
  sigset_t stopSignals = TestServers::BlockStopSignals();

  TestServers::PeerServer server;
  if (!options->scriptFile.empty()) {
    const std::optional<std::string> text = TestServers::ReadScriptFile(options->scriptFile);
    std::string error;
    if (!text || !server.Script().Load(*text, error)) {
      std::fprintf(stderr, "ws_rpc: cannot use the script %s: %s\n", options->scriptFile.c_str(),
                   error.c_str());
      return 2;
    }
  }
  if (!server.Start(static_cast<std::uint16_t>(port))) return 1;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::fflush(stdout);
  _exit(0);
}
