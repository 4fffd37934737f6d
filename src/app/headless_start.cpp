#include "app/headless_start.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "app/app_bootstrap.h"
#include "client/client.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/scene/scene_file.h"
#include "screens/menu/mod_menu.h"
#include "services/vantor/vantor_center.h"

namespace App {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Frames at their real pace, so that requests get the time they need, for the given seconds and
// then until no upload is under way.
void KeepRunning(Engine::Runtime& runtime, int seconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameSeconds));
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  auto next = Clock::now();
  while (Clock::now() < until || TavPlugin::VantorCenter::VantorCenter::IsSendingLog()) {
    runtime.Step(kFrameSeconds);
    next += frame;
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
  Engine::Runtime runtime;
  Engine::EngineServices services(runtime);
  RegisterComponents();

  Engine::InstallSceneFileLoader(runtime);

  // The menu boots the game as in a window: the client's start-up, then the home page.
  bool finished = false;
  std::exception_ptr failure;
  BootThroughMenu([&](std::exception_ptr error) {
    finished = true;
    failure = error;
  });
  runtime.LoadScene("Menu");
  int frame = 0;
  for (; frame < options.maxFrames && !finished; ++frame)
    runtime.Step(kFrameSeconds);

  GameClient::Client* client = GameClient::Client::Ins();
  if (client == nullptr) {
    std::fprintf(stderr, "game: the client could not be created\n");
    return 1;
  }
  if (!finished) {
    std::fprintf(stderr, "game: the client did not start within %d frames\n", options.maxFrames);
    return 1;
  }
  if (!client->Inited()) {
    std::fprintf(stderr, "game: the client's start-up failed: %s\n", Engine::ExceptionText(failure).c_str());
    return 1;
  }
  // A save that failed during the start-up does not stop the game; it is worth a line here.
  if (failure)
    std::fprintf(stderr, "game: a save during start-up failed: %s\n", Engine::ExceptionText(failure).c_str());
  if (client->SaveDataDamaged()) {
    if (client->DamagedSaveKeptAs().empty()) {
      std::fprintf(stderr,
                   "game: the save file is damaged and could not be moved aside; it is not saved over\n");
    } else {
      std::fprintf(stderr, "game: the save file was damaged and kept as %s\n",
                   client->DamagedSaveKeptAs().c_str());
    }
  }
  std::printf("client ready\n");
  std::fflush(stdout);

  if (options.exitOnHome) {
    const auto homeShown = [] {
      const Screens::ModMenu* menu = Screens::ModMenu::Ins();
      return menu != nullptr && menu->HomeShown();
    };
    for (; frame < options.maxFrames && !homeShown(); ++frame)
      runtime.Step(kFrameSeconds);
    if (!homeShown()) {
      std::fprintf(stderr, "game: the home page did not show within %d frames\n", options.maxFrames);
      return 1;
    }
    std::printf("home shown\n");
    std::fflush(stdout);
  } else if (options.runSeconds > 0) {
    KeepRunning(runtime, options.runSeconds);
    std::printf("run over\n");
    std::fflush(stdout);
  }

  // A second instance saves nothing; main said so when it claimed the data folder.
  const bool guest = Engine::CurrentDataFolderRole() == Engine::DataFolderRole::Guest;
  if (!guest && !client->SaveData()) {
    std::fprintf(stderr, "game: saving failed: %s\n", Engine::ExceptionText(client->LastError()).c_str());
    return 1;
  }
  runtime.Quit();
  Screens::ModMenu::SetBootLinks({});
  return 0;
}

}  // namespace App
