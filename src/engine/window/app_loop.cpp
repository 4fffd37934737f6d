#include "engine/window/app_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine_services.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/input_field.h"

namespace Engine {

AppLoop::AppLoop(Runtime& runtime, AppLoopOptions options) : runtime_(runtime), options_(std::move(options)) {
  if (!options_.headless && !Window::DisplayAvailable())
    Log::Info("[Window] no display (DISPLAY and WAYLAND_DISPLAY unset); running headless");
  else if (!options_.headless)
    window_ = Window::Open(options_.window);
  if (window_) {
    auto gl = std::make_unique<GlRenderer>();
    if (!gl->Valid()) Log::Error("[Renderer] the shaders did not build; frames are only cleared");
    renderer_ = std::move(gl);
    input_.SetMetrics(window_->Metrics());
    SDL_GameControllerEventState(SDL_ENABLE);
    eventsAvailable_ = true;
    // SDL delivers text only while text input is on: on while a field has the focus, so that
    // letters typed elsewhere stay plain key presses.
    SDL_StopTextInput();
    InputField::SetTextInputHandler([](bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); });
  } else {
    renderer_ = std::make_unique<NullRenderer>();
    if (!options_.headless) Log::Info("[Window] running headless");
  }
  Input::Current().AddSource(input_);
  // The input model's frame is begun by the engine services; a loop without them begins it here,
  // never both (a second begin in one frame would drop that frame's key presses).
  if (EngineServices::Current() == nullptr || &EngineServices::Current()->GetRuntime() != &runtime_)
    inputSystem_ = runtime_.AddSystem(FramePhase::Input, [] { Input::Current().BeginFrame(); });
  renderSystem_ = runtime_.AddSystem(FramePhase::Render, [this] {
    if (!minimised_) renderer_->RenderFrame();
  });
}

AppLoop::~AppLoop() {
  runtime_.RemoveSystem(renderSystem_);
  if (inputSystem_ != 0) runtime_.RemoveSystem(inputSystem_);
  Input::Current().RemoveSource(input_);
  if (eventsAvailable_) InputField::SetTextInputHandler(nullptr);
  renderer_.reset();  // its GL objects go before the context
  window_.reset();
}

void AppLoop::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int frames = 0;
  bool running = true;
  while (running) {
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    running = RunFrame(dt);
    ++frames;
    if (options_.maxFrames > 0 && frames >= options_.maxFrames) break;
    if (Headless() || minimised_) {
      // Without vsync to wait on, pace the loop at the target rate.
      const auto frame = std::chrono::duration<double>(1.0 / Application::EffectiveTargetFrameRate());
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
  }
}

bool AppLoop::RunFrame(float dt) {
  if (runtime_.HasQuit()) return false;
  PumpEvents();
  runtime_.Step(dt);
  ApplySleepTimeout();
  if (window_ && !minimised_) window_->SwapBuffers();
  return !runtime_.HasQuit();
}

void AppLoop::ApplySleepTimeout() {
  if (!window_) return;
  const SleepTimeout wanted = Screen::SleepTimeout();
  if (appliedSleep_ == wanted) return;
  appliedSleep_ = wanted;
  // SDL holds the screen saver off from the moment a window opens; the device's own setting
  // means letting it run.
  if (wanted == SleepTimeout::NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void AppLoop::PumpEvents() {
  if (!eventsAvailable_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        runtime_.Quit();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        runtime_.Pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        runtime_.Pause(false);
        break;
      // Typed text and the IME's composition go to the focused input field.
      case SDL_TEXTINPUT:
        InputField::RouteTextInput(event.text.text);
        break;
      case SDL_TEXTEDITING:
        InputField::RouteComposition(event.edit.text);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // Opened controllers report button events; the handle lives as long as SDL does.
        if (SDL_GameControllerOpen(event.cdevice.which) == nullptr)
          Log::Warning("[Window] controller {} cannot be opened: {}", event.cdevice.which, SDL_GetError());
        break;
      default:
        input_.Translate(event);
        break;
    }
  }
}

void AppLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_->UpdateScreen();
      input_.SetMetrics(window_->Metrics());
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) runtime_.Pause(true);
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimised_) runtime_.Pause(false);
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.LoseFocus();
      runtime_.Focus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.Focus(true);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      runtime_.Quit();
      break;
    default:
      break;
  }
}

}  // namespace Engine
