#pragma once
// The game executable's command line: what main() runs, read from argv alone so a test can check
// every option without starting anything.

#include <string>
#include <vector>

#include "app/windowed_start.h"

namespace App {

struct StartOptions {
  enum class Action {
    Run,
    PrintVersion,
    PrintHelp,
    // An unknown argument (or one missing its value): print it and the usage, exit 2.
    BadArgument,
  };
  Action action = Action::Run;
  bool headless = false;
  // With --headless: seconds to keep running after the client is ready (0: end at once).
  int runSeconds = 0;
  // With --headless: end (saved) as soon as the home page shows, instead of at the client's ready
  // line; for timing a start.
  bool exitOnHome = false;
  // The built-in resources folder given with --resources; null when not given.
  const char* resources = nullptr;
  WindowedOptions windowed;
  // With BadArgument: the argument that was not understood.
  std::string badArgument;
};

// Reads argv[1..argc). The first --version or --help wins over what follows; the pointers in the
// result point into argv.
StartOptions ParseStartOptions(int argc, const char* const* argv);

// The usage text --help prints.
const char* StartUsage();

}  // namespace App
