#include "app/windowed_start.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/app_bootstrap.h"
#include "app/desktop_advert_overlay.h"
#include "app/screenshot_schedule.h"
#include "client/client.h"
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
#include "platform/desktop/desktop_native_side.h"
#include "platform/native_bridge_locator.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "ui/focus/focus_manager.h"

namespace App {

namespace {

// The home page is on show once the client's start-up is over and the loading view has gone.
bool HomeShown() {
  const Screens::MainBoard* home = Screens::MainBoard::Ins();
  return GameClient::Client::IsInited() && home != nullptr && home->GetSceneObject().ActiveInHierarchy();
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

  // The scene "Menu" boots the game, at its first load and again after a restart: the client's
  // start-up behind the loading view, then the home page, where the player starts a level.
  // False once a start-up has ended without a client: the home page shows without one.
  bool homeMayCome = true;
  // A person plays here: adverts show as the desktop's stand-ins rather than by the script.
  if (auto desktop =
          std::dynamic_pointer_cast<Platform::Desktop::DesktopNativeSide>(Platform::GetNativeBridge()))
    desktop->SetAdvertPresenter(std::make_shared<DesktopAdvertOverlay>());
  BootThroughMenu([&homeMayCome](std::exception_ptr) { homeMayCome = GameClient::Client::IsInited(); });
  runtime.LoadScene("Menu");

  ScreenshotSchedule schedule(options.maxFrames);
  bool gaveUp = false;
  // A picture left by an earlier run must not pass for this run's.
  const std::optional<std::filesystem::file_time_type> earlier =
      screenshot ? WriteTime(options.screenshot) : std::nullopt;
  if (screenshot) {
    const auto deadline = std::chrono::steady_clock::now() + kHomeWait;
    // Late in the frame, so that the picture shows the frame's own moves.
    runtime.AddSystem(Engine::FramePhase::LateUpdate, [&, deadline, homeLogged = false]() mutable {
      const bool shown = HomeShown();
      if (shown && !homeLogged) {
        homeLogged = true;
        Engine::Log::Info("[App] the home page is shown at frame {}", schedule.Frames() + 1);
      }
      bool due = schedule.NextFrame(shown);
      if (!due && schedule.Frames() >= options.maxFrames &&
          (!homeMayCome || std::chrono::steady_clock::now() > deadline)) {
        // The board will not come: the picture shows what there is, and the run says so.
        gaveUp = due = true;
      }
      if (!due) return;
      loop.GetRenderer().RequestScreenshot(options.screenshot);
      runtime.Quit();  // after this frame is drawn
    });
  }
  loop.Run();
  Screens::ModMenu::SetBootLinks({});
  if (!screenshot) return 0;

  const std::optional<std::filesystem::file_time_type> written = WriteTime(options.screenshot);
  if (!written || written == earlier) {
    std::fprintf(stderr, "game: the screenshot %s was not written\n", options.screenshot);
    return 1;
  }
  if (gaveUp) {
    if (homeMayCome) {
      std::fprintf(stderr, "game: the home page did not show within %lld s; %s shows frame %d without it\n",
                   static_cast<long long>(kHomeWait.count()), options.screenshot, schedule.Frames());
    } else {
      std::fprintf(stderr, "game: the client did not start; %s shows frame %d without the home page\n",
                   options.screenshot, schedule.Frames());
    }
    return 1;
  }
  Engine::Log::Info("[App] {} shows frame {} of the run", options.screenshot, schedule.PickedFrame());
  return 0;
}

}  // namespace App
