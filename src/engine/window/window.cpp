#include "engine/window/window.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/platform/platform_screen.h"

namespace Engine {

namespace {

// SDL's video and controller subsystems stay up once started, for the life of the process:
// shutting them down unloads the GL driver, whose leftovers then show as leaks, and a later
// window (tests open several) would load it all again.
bool AcquireVideo() {
  static bool started = false;
  if (started) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("[Window] no video: {}", SDL_GetError());
    return false;
  }
  started = true;
  return true;
}

void ReleaseVideo() {}

}  // namespace

bool Window::DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (!AcquireVideo()) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // UI stencil masks nest through the bits of an 8-bit stencil buffer.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (window == nullptr) {
    Log::Warning("[Window] cannot open a window: {}", SDL_GetError());
    ReleaseVideo();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    Log::Warning("[Window] no OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window);
    ReleaseVideo();
    return nullptr;
  }
  // Adaptive vsync first (it tears instead of halving the rate on a late frame), plain after.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  std::unique_ptr<Window> opened(new Window(window, context));
  opened->UpdateScreen();
  return opened;
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  ReleaseVideo();
}

WindowMetrics Window::Metrics() const {
  WindowMetrics metrics;
  SDL_GetWindowSize(window_, &metrics.windowWidth, &metrics.windowHeight);
  SDL_GL_GetDrawableSize(window_, &metrics.pixelWidth, &metrics.pixelHeight);
  return metrics;
}

void Window::UpdateScreen() const {
  const WindowMetrics metrics = Metrics();
  if (metrics.pixelWidth <= 0 || metrics.pixelHeight <= 0) return;  // minimised
  if (metrics.pixelWidth == Screen::Width() && metrics.pixelHeight == Screen::Height()) return;
  Screen::SetSize(metrics.pixelWidth, metrics.pixelHeight);
  float dpi = 0.0f;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
    Screen::SetDpi(dpi * static_cast<float>(metrics.pixelWidth) /
                   static_cast<float>(std::max(1, metrics.windowWidth)));
}

}  // namespace Engine
