#pragma once
// The game in a window: the engine's window, renderer and sound, the client, and the scene
// "Menu" with its board. Until the home page and the level-end dialogs exist, a LevelFlow
// (app/level_flow.h) plays the levels one after another; the player taps objects with the mouse.
namespace App {

struct WindowedOptions {
  // Frames until the run stops by itself (0: until the window closes); for smoke tests.
  int maxFrames = 0;
  // A PNG written after the last frame when set (with maxFrames); for smoke tests and docs.
  const char* screenshot = nullptr;
};

// Answers the process's exit code: 0, or 1 when the window could not be opened.
int RunWindowed(const WindowedOptions& options);

}  // namespace App
