#pragma once
// What every stand-in's main does the same way: the common command line
//   <program> --port N [--script FILE] [--root DIR]
// the stop signals waited for, and the script file read at start. Header-only, included by each
// stand-in's main.cpp.

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace TestServers {

struct StandInOptions {
  long port = 0;  // 0: the system picks a free one
  std::string scriptFile;
  std::string root;
};

// The options, or none after a usage line on stderr.
inline std::optional<StandInOptions> ParseStandInOptions(const char* program, int argc, char** argv) {
  auto usage = [program](const char* problem) -> std::optional<StandInOptions> {
    std::fprintf(stderr, "%s: %s\nusage: %s --port N [--script FILE] [--root DIR]\n", program, problem,
                 program);
    return std::nullopt;
  };
  StandInOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return usage("an option lacks its value");
    const std::string value = argv[++i];
    if (option == "--port") {
      char* end = nullptr;
      options.port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || options.port < 0 || options.port > 65535) return usage("--port takes 0 to 65535");
    } else if (option == "--script") {
      options.scriptFile = value;
    } else if (option == "--root") {
      options.root = value;
    } else {
      return usage("unknown option");
    }
  }
  return options;
}

// Blocks SIGTERM and SIGINT in this thread, before any other starts: every thread inherits the
// blocked set, so only the caller's sigwait on the answer ever sees them. A client that closes
// while an answer is written must not end the process, so SIGPIPE is ignored.
inline sigset_t BlockStopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  return stopSignals;
}

// The script file's text, or none when it cannot be read.
inline std::optional<std::string> ReadScriptFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::nullopt;
  return text.str();
}

}  // namespace TestServers
