#pragma once
// The game in a window: the engine's window, renderer and sound, the client, and the scene
// "Menu", whose boot shows the home page; the player starts a level there and taps objects with
// the mouse.
#include <chrono>

namespace App {

struct WindowedOptions {
  // Frames until the run stops by itself (0: until the window closes); for smoke tests.
  int maxFrames = 0;
  // With maxFrames: a PNG of the last frame, the maxFrames-th, or of the first frame after it
  // that shows the home page (the client started, the loading view gone) when it did not by then; the run
  // ends with the frame written. For smoke tests and docs.
  const char* screenshot = nullptr;
  // The window gets the safe area of a notched phone (engine/platform/simulated_notch.h).
  bool notch = false;
  // Focus navigation by keyboard, game pad or TV remote is switched on (ui/focus/focus_manager.h).
  bool focus = false;
};

// How long a screenshot run waits for the home page before it writes the frame it has.
inline constexpr std::chrono::seconds kHomeWait{60};

// Answers the process's exit code: 0, or 1 when the window could not be opened, or when the
// screenshot asked for was not written or shows no home page (the client did not start, or the
// home page did not show within kHomeWait).
int RunWindowed(const WindowedOptions& options);

}  // namespace App
