/*
 * Turns the command line into a StartOptions value and supplies the usage text. The parser walks
 * argv once, left to right, and only fills in the result: printing, exiting and starting are left
 * to the caller, who goes by action. Options that need one another are not checked here, so
 * --run-seconds without --headless still parses as Run.
 */
#include "app/start_options.h"

#include <cstdlib>
#include <cstring>

namespace App {

const char* StartUsage() {
  return "usage: match-puzzle [--version] [--help] [--headless [--run-seconds <n>] [--exit-on-home]]\n"
         "                    [--frames <n> [--screenshot <png>]]\n"
         "                    [--resources <dir>] [--notch] [--focus]\n"
         "  --version          print the version and exit\n"
         "  --headless         start the client without a window, save and exit\n"
         "  --run-seconds <n>  with --headless: keep running n seconds after the start, then end\n"
         "                     once no upload to the game service is under way\n"
         "  --exit-on-home     with --headless: save and end as soon as the home page shows\n"
         "  --frames <n>       stop the window after n frames\n"
         "  --screenshot <png> with --frames: write the last frame to a PNG (later, the first\n"
         "                     frame that shows the board when it is not drawn by then)\n"
         "  --resources <dir>  the built-in resources folder (default: GAME_RESOURCES_DIR, beside\n"
         "                     the executable, installed, else the source tree's)\n"
         "  --notch            give the window the safe area of a notched phone, to check layouts\n"
         "  --focus            drive the menus with the arrow keys, Return and Escape (or a game pad\n"
         "                     or TV remote) as well as with the pointer\n";
}

StartOptions ParseStartOptions(int argc, const char* const* argv) {
  StartOptions options;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // False on the last argument. An option that needs a value then fails its own condition and
    // falls through to the final else, so a trailing --frames is reported as BadArgument.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argument, "--version") == 0) {
      options.action = StartOptions::Action::PrintVersion;
      return options;
    }
    if (std::strcmp(argument, "--help") == 0) {
      options.action = StartOptions::Action::PrintHelp;
      return options;
    }
    if (std::strcmp(argument, "--headless") == 0) {
      options.headless = true;
    } else if (std::strcmp(argument, "--notch") == 0) {
      options.windowed.notch = true;
    } else if (std::strcmp(argument, "--run-seconds") == 0 && hasValue) {
      // The increment steps i onto the value and the loop's own moves past it: with --run-seconds
      // at i = 1, argv[2] is read here and the next round looks at argv[3]. Without it the value
      // would be parsed as an option and refused.
      options.runSeconds = std::atoi(argv[++i]);
    } else if (std::strcmp(argument, "--exit-on-home") == 0) {
      options.exitOnHome = true;
    } else if (std::strcmp(argument, "--focus") == 0) {
      options.windowed.focus = true;
    } else if (std::strcmp(argument, "--frames") == 0 && hasValue) {
      options.windowed.maxFrames = std::atoi(argv[++i]);
    } else if (std::strcmp(argument, "--screenshot") == 0 && hasValue) {
      options.windowed.screenshot = argv[++i];
    } else if (std::strcmp(argument, "--resources") == 0 && hasValue) {
      // Keeps the pointer without copying the text, so argv must outlive the result. A repeated
      // option overwrites the earlier value.
      options.resources = argv[++i];
    } else {
      options.action = StartOptions::Action::BadArgument;
      options.badArgument = argument;
      return options;
    }
  }
  return options;
}

}  // namespace App
