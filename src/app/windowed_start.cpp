#include "app/windowed_start.h"

#include <cstdio>
#include <utility>

#include "app/app_bootstrap.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene_file.h"
#include "engine/time/time.h"
#include "engine/window/app_loop.h"

namespace App {

int RunWindowed(const WindowedOptions& options) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  RegisterComponents();
  Engine::InstallSceneFileLoader(runtime);

  Engine::AppLoop loop(
      runtime, Engine::AppLoopOptions{.window = {}, .headless = false, .maxFrames = options.maxFrames});
  if (loop.Headless()) {
    std::fprintf(stderr, "game: no window could be opened (is there a display?); try --headless\n");
    return 1;
  }
  Engine::AudioSystem audio(runtime, Engine::AudioDevice::OpenDefault(false));

  // The client starts in the first scene, whose timer utility it keeps using; the levels start
  // once it is ready, since the level records and the progress are its.
  bool started = false;
  runtime.AddSceneLoadedListener([&started](Engine::Scene&) {
    if (std::exchange(started, true)) return;
    StartClient([](std::exception_ptr error) { StartLevelsAfterStartUp(error); });
  });
  runtime.LoadScene("Menu");

  if (options.screenshot != nullptr && options.maxFrames > 0) {
    // Asked during the last frame, which the renderer then writes out.
    const std::int64_t lastFrame = Engine::Time::FrameCount() + options.maxFrames;
    runtime.AddSystem(Engine::FramePhase::Update, [&loop, lastFrame, path = std::string(options.screenshot)] {
      if (Engine::Time::FrameCount() + 1 == lastFrame) loop.GetRenderer().RequestScreenshot(path);
    });
  }
  loop.Run();
  return 0;
}

}  // namespace App
