#include "app/windowed_start.h"

#include <cstdio>
#include <utility>

#include "app/app_bootstrap.h"
#include "client/match_types.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/scene_file.h"
#include "engine/time.h"
#include "engine/window/app_loop.h"

namespace App {
namespace {

// Drops one object of every kind onto the preview board, a few at a time, as a level would.
void DropEveryKind(Engine::Runtime& runtime) {
  Engine::Random random(7);
  for (int kind = 0; kind < Game::kMatchTypeCount; ++kind) {
    const auto name = Game::MatchTypeName(static_cast<Game::MatchType>(kind));
    Engine::SceneObject* original = Engine::Resources::Load<Engine::SceneObject>("MatchObjects/" + std::string(name));
    if (original == nullptr) continue;
    const Engine::Vector3 position(random.Range(-2.5f, 2.5f), 2.0f + 0.6f * static_cast<float>(kind % 8),
                                   random.Range(-3.0f, 3.0f));
    const Engine::Vector3 euler(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), 0.0f);
    runtime.Instantiate(*original, position, Engine::QuaternionEuler(euler));
  }
}

}  // namespace

int RunWindowed(const WindowedOptions& options) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  RegisterComponents();
  Engine::InstallSceneFileLoader(runtime);

  Engine::AppLoop loop(runtime, Engine::AppLoopOptions{.window = {}, .headless = false,
                                                       .maxFrames = options.maxFrames});
  if (loop.Headless()) {
    std::fprintf(stderr, "game: no window could be opened (is there a display?); try --headless\n");
    return 1;
  }
  Engine::AudioSystem audio(runtime, Engine::AudioDevice::OpenDefault(false));

  // The client starts in the first scene, whose timer utility it keeps using.
  bool started = false;
  runtime.AddSceneLoadedListener([&runtime, &started](Engine::Scene&) {
    DropEveryKind(runtime);
    if (std::exchange(started, true)) return;
    StartClient([](std::exception_ptr error) {
      if (error) Engine::Log::Error("[App] the client did not start; the preview runs without it");
    });
  });
  runtime.LoadScene("Preview");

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
