#pragma once
// The game in a window: the engine's window, renderer and sound, the client, and the scene
// "Menu" with its board. Until the home page and the level-end dialogs exist, a LevelFlow
// (app/level_flow.h) plays the levels one after another; the player taps objects with the mouse.
#include <chrono>

namespace App {

struct WindowedOptions {
  // Frames until the run stops by itself (0: until the window closes); for smoke tests.
  int maxFrames = 0;
  // With maxFrames: a PNG of the last frame, the maxFrames-th, or of the first frame after it
  // that draws the board (the level's objects all dropped) when it was not drawn by then; the run
  // ends with the frame written. For smoke tests and docs.
  const char* screenshot = nullptr;
  // The window gets the safe area of a notched phone (engine/platform/simulated_notch.h).
  bool notch = false;
  // Focus navigation by keyboard, game pad or TV remote is switched on (ui/focus/focus_manager.h).
  bool focus = false;
};

// How long a screenshot run waits for the board to be drawn before it writes the frame it has.
inline constexpr std::chrono::seconds kBoardWait{60};

// Answers the process's exit code: 0, or 1 when the window could not be opened, or when the
// screenshot asked for was not written or shows no board (the client did not start, or the
// board was not drawn within kBoardWait).
int RunWindowed(const WindowedOptions& options);

}  // namespace App
