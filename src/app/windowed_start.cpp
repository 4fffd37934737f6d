#include "app/windowed_start.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/app_bootstrap.h"
#include "app/screenshot_schedule.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/platform/simulated_notch.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/canvas_update_system.h"
#include "engine/window/app_loop.h"
#include "game/game_manager.h"
#include "ui/focus/focus_manager.h"

namespace App {

namespace {

// The board is drawn once its level has dropped every object.
bool BoardDrawn() {
  const GameManager* manager = GameManager::Ins();
  return manager != nullptr && manager->State() != Game::GameState::Spawning;
}

std::optional<std::filesystem::file_time_type> WriteTime(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return time;
}

}  // namespace

int RunWindowed(const WindowedOptions& options) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  // Before the window's renderer, so canvases are laid out before anything draws.
  Engine::CanvasUpdateSystem canvasUpdate(runtime);
  RegisterComponents();
  Engine::InstallSceneFileLoader(runtime);

  const bool screenshot = options.screenshot != nullptr && options.maxFrames > 0;
  // With a screenshot the run itself decides its last frame.
  Engine::AppLoop loop(runtime,
                       Engine::AppLoopOptions{
                           .window = {}, .headless = false, .maxFrames = screenshot ? 0 : options.maxFrames});
  if (loop.Headless()) {
    std::fprintf(stderr, "game: no window could be opened (is there a display?); try --headless\n");
    return 1;
  }
  // The menu's UI (toasts, the waiting indicator, the cover) over the board; it goes before the
  // loop, whose renderer it draws with.
  Engine::UiRenderer ui(loop.GetRenderer());
  if (!ui.Valid()) Engine::Log::Error("[App] the UI shaders did not build; no UI is drawn");
  Engine::AudioSystem audio(runtime, Engine::AudioDevice::OpenDefault(false));
  // After the window reported its size, so the first frame is already inset.
  std::optional<Engine::SimulatedNotch> notch;
  if (options.notch) notch.emplace();
  // Before the first scene: the manager survives scene loads, and items register as they appear.
  if (options.focus) TavPlugin::Focus::FocusManager::Ins().SetEnable(true);

  // The client starts in the scene "Menu", whose timer utility it keeps using, and again there
  // after a restart; the levels start once it is ready, since the level records and the
  // progress are its.
  // False once the start-up has ended without starting the levels: no board will be drawn.
  bool boardMayCome = true;
  OnMenuLoadWithoutClient(runtime, [&boardMayCome] {
    StartClient([&boardMayCome](std::exception_ptr error) {
      boardMayCome = StartLevelsAfterStartUp(error) != nullptr;
    });
  });
  runtime.LoadScene("Menu");

  ScreenshotSchedule schedule(options.maxFrames);
  bool gaveUp = false;
  // A picture left by an earlier run must not pass for this run's.
  const std::optional<std::filesystem::file_time_type> earlier =
      screenshot ? WriteTime(options.screenshot) : std::nullopt;
  if (screenshot) {
    const auto deadline = std::chrono::steady_clock::now() + kBoardWait;
    // Late in the frame, so that the picture shows the frame's own moves.
    runtime.AddSystem(Engine::FramePhase::LateUpdate, [&, deadline] {
      bool due = schedule.NextFrame(BoardDrawn());
      if (!due && schedule.Frames() >= options.maxFrames &&
          (!boardMayCome || std::chrono::steady_clock::now() > deadline)) {
        // The board will not come: the picture shows what there is, and the run says so.
        gaveUp = due = true;
      }
      if (!due) return;
      loop.GetRenderer().RequestScreenshot(options.screenshot);
      runtime.Quit();  // after this frame is drawn
    });
  }
  loop.Run();
  if (!screenshot) return 0;

  const std::optional<std::filesystem::file_time_type> written = WriteTime(options.screenshot);
  if (!written || written == earlier) {
    std::fprintf(stderr, "game: the screenshot %s was not written\n", options.screenshot);
    return 1;
  }
  if (gaveUp) {
    if (boardMayCome) {
      std::fprintf(stderr, "game: the board was not drawn within %lld s; %s shows frame %d without it\n",
                   static_cast<long long>(kBoardWait.count()), options.screenshot, schedule.Frames());
    } else {
      std::fprintf(stderr, "game: the levels did not start; %s shows frame %d without the board\n",
                   options.screenshot, schedule.Frames());
    }
    return 1;
  }
  Engine::Log::Info("[App] {} shows frame {} of the run", options.screenshot, schedule.PickedFrame());
  return 0;
}

}  // namespace App
