#pragma once
// The game started without a window: the engine's frame loop and the scene "Menu", whose boot
// starts the client and its fifteen modules and then shows the home page, as far as the client's
// ready line; then a save and an orderly end. For smoke tests
// and servers that check a build.

#include <filesystem>

namespace App {

struct HeadlessOptions {
  // Frames (of 1/60 s) the client may take to start before the run counts as failed.
  int maxFrames = 600;
  // Seconds of real time to keep running after the client is ready, uploads and all; the run
  // then ends once no upload to the game service is under way (each has a time-out).
  int runSeconds = 0;
  // Go on from the ready line, within maxFrames of the start, until the menu shows the home page
  // (HomeShown), then save and end without the run of runSeconds.
  bool exitOnHome = false;
};

// Prints "client ready" on stdout once the client has started and saved; answers the process's
// exit code: 0, or 1 when the start-up or the save failed (or, with exitOnHome, the home page did
// not show). With runSeconds, "run over" follows when the run ends; with exitOnHome, "home shown".
int RunHeadless(const HeadlessOptions& options);

}  // namespace App
