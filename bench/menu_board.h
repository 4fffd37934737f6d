#pragma once
// For the benchmarks that play on the real board: the scene "Menu" with the shipped layouts and
// templates, and the client started as the game starts it, in a save folder of the run's own.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "app/app_bootstrap.h"
#include "client/client.h"
#include "client/game_module.h"
#include "engine/engine_services.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_screen.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/scene/scene_file.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/security/cipher_keys.h"
#include "game/game_manager.h"

namespace Bench {

struct MenuBoard {
  static constexpr float kFrame = 1.0f / 60.0f;

  // The benchmark must not touch a player's progress; the folder goes after the runtime that
  // saves into it.
  Engine::Testing::TemporaryFolder saveFolder;
  Engine::Runtime runtime;
  Engine::EngineServices services{runtime};
  GameClient::GameModule* module = nullptr;

  // Ends the process with a line naming `benchName` when the game does not start: every
  // figure after that would be about something else.
  explicit MenuBoard(const char* benchName) : saveFolder(benchName) {
    const std::filesystem::path& folder = saveFolder.Path();
    Engine::Application::SetPersistentDataPath(folder);
    Engine::Preferences::Default().Load(folder);
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    TavPlugin::Security::CipherKeys::SetResourcesDir(GAME_RESOURCES_DIR);
    Engine::Screen::SetSize(540, 960);
    App::RegisterComponents();
    Engine::InstallSceneFileLoader(runtime);
    runtime.LoadScene("Menu");
    runtime.Step(kFrame);
    bool ready = false;
    GameClient::Client* client = App::StartClient([&ready](std::exception_ptr) { ready = true; });
    for (int frame = 0; frame < 600 && !ready; ++frame)
      runtime.Step(kFrame);
    module = client != nullptr ? client->Game() : nullptr;
    if (!ready || module == nullptr || GameManager::Ins() == nullptr) {
      std::fprintf(stderr, "%s: the game did not start\n", benchName);
      std::exit(1);
    }
  }
};

}  // namespace Bench
