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
#include <fstream>
#include <sstream>
#include <string>

#include "peer_server.h"

namespace {

int Usage(const char* problem) {
  std::fprintf(stderr, "ws_rpc: %s\nusage: ws_rpc --port N [--script FILE] [--root DIR]\n", problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0;
  std::string scriptFile;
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
      // Taken for the common command line; the peer serves no files.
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
  std::signal(SIGPIPE, SIG_IGN);

  TestServers::PeerServer server;
  if (!scriptFile.empty()) {
    std::ifstream in(scriptFile);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !server.Script().Load(text.str(), error)) {
      std::fprintf(stderr, "ws_rpc: cannot use the script %s: %s\n", scriptFile.c_str(), error.c_str());
      return 2;
    }
  }
  if (!server.Start(static_cast<std::uint16_t>(port))) return 1;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::fflush(stdout);
  _exit(0);
}
