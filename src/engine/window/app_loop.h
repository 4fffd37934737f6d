#pragma once
// AppLoop: runs a Runtime as an application. It opens the window (or runs headless without
// one), renders in the Render phase, feeds SDL's events into the input model and the runtime,
// and runs frames with the measured real time until the runtime quits.
//
// Window events: a size change updates Screen; minimising pauses the runtime (Pause(true)) and
// restoring resumes it; focus changes go to Runtime::Focus and release held input; closing the
// window quits. Headless mode (asked for, or no display, or no window could be opened) keeps
// the same frame loop with a NullRenderer, paced at the target frame rate.

#include <memory>
#include <optional>

#include "engine/platform/platform_screen.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/sdl_input_source.h"
#include "engine/window/window.h"

namespace Engine {

struct AppLoopOptions {
  WindowOptions window;
  bool headless = false;
  // Headless runs stop after this many frames (0: until Quit); for smoke tests.
  int maxFrames = 0;
};

class AppLoop {
 public:
  // Opens the window (unless headless), makes the renderer and hooks both into the runtime.
  AppLoop(Runtime& runtime, AppLoopOptions options);
  ~AppLoop();
  AppLoop(const AppLoop&) = delete;
  AppLoop& operator=(const AppLoop&) = delete;

  bool Headless() const { return window_ == nullptr; }
  Renderer& GetRenderer() { return *renderer_; }
  // Null when headless.
  Window* GetWindow() { return window_.get(); }

  // Frames until the runtime has quit (or maxFrames).
  void Run();
  // One frame: events, Step(dt), swap. False once the runtime has quit.
  bool RunFrame(float dt);

 private:
  void PumpEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // Lets the screen saver and display sleep run, or holds them off, as Screen::SleepTimeout asks.
  void ApplySleepTimeout();

  Runtime& runtime_;
  AppLoopOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  SdlInputSource input_;
  SystemId inputSystem_ = 0;
  SystemId renderSystem_ = 0;
  bool minimised_ = false;
  bool eventsAvailable_ = false;
  std::optional<SleepTimeout> appliedSleep_;
};

}  // namespace Engine
