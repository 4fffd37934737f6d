#pragma once
// The game in a window: the engine's window, renderer and sound, the client, and the first
// scene. Until the menu and the board scene ship, the first scene is a preview of the board:
// every kind of object dropped onto a floor under the board camera.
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
