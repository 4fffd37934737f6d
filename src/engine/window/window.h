#pragma once
// Window: the SDL2 window with its OpenGL 3.3 core context, resizable, high-DPI aware and
// synchronised to the display (vsync). Its drawable size in pixels is what Screen reports.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/window/sdl_input_source.h"

namespace Engine {

struct WindowOptions {
  std::string title = "Match Puzzle";
  int width = 540;  // window units
  int height = 960;
  bool vsync = true;
  bool hidden = false;  // for tests that only read pixels back
};

class Window {
 public:
  // Null (logged) when SDL's video or the GL context cannot be had, for example without a
  // display; the caller then runs headless.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // Whether a display server is there to open a window on (DISPLAY or WAYLAND_DISPLAY set).
  static bool DisplayAvailable();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_; }
  WindowMetrics Metrics() const;
  // Screen size (and its safe area, the whole window) from the drawable size.
  void UpdateScreen() const;
  void SwapBuffers() const { SDL_GL_SwapWindow(window_); }

 private:
  Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace Engine
