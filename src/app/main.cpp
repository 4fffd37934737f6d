// The game executable: the game in a window, or the client started headless (--headless) as a
// smoke test of a build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/headless_start.h"
#include "app/start_options.h"
#include "app/windowed_start.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_folders.h"
#include "foundation/security/cipher_keys.h"
#include "platform/desktop/url_opener.h"

namespace {

// The resources beside the executable or installed, else (a run from the build tree) the
// source tree's own.
void ChooseResources(const char* given) {
  namespace fs = std::filesystem;
  if (given != nullptr) {
    Engine::Application::SetResourcesFolder(fs::absolute(given));
  } else if (std::getenv("GAME_RESOURCES_DIR") == nullptr) {
    const fs::path executable = Engine::ExecutableFolder();
    const bool found = fs::exists(executable / ".." / "resources") || fs::exists(executable / "resources") ||
                       fs::exists(Engine::kInstalledResourcesFolder);
    if (!found) Engine::Application::SetResourcesFolder(GAME_BUILD_RESOURCES_DIR);
  }
  // The cipher keys are read from the same folder.
  TavPlugin::Security::CipherKeys::SetResourcesDir(Engine::Application::ResourcesFolder());
}

}  // namespace

int main(int argc, char** argv) {
  const App::StartOptions options = App::ParseStartOptions(argc, argv);
  switch (options.action) {
    case App::StartOptions::Action::PrintVersion:
      std::printf("match-puzzle %s\n", GAME_VERSION);
      return 0;
    case App::StartOptions::Action::PrintHelp:
      std::fputs(App::StartUsage(), stdout);
      return 0;
    case App::StartOptions::Action::BadArgument:
      std::fprintf(stderr, "match-puzzle: unknown argument %s\n", options.badArgument.c_str());
      std::fputs(App::StartUsage(), stdout);
      return 2;
    case App::StartOptions::Action::Run:
      break;
  }
  ChooseResources(options.resources);
  Platform::Desktop::InstallUrlOpener();
  // A second instance on the same data folder plays but never writes over the first one's saves.
  Engine::ClaimDataFolder(Engine::Application::PersistentDataPath(), stderr);
  if (options.headless)
    return App::RunHeadless(App::HeadlessOptions{
        .maxFrames = 600, .runSeconds = options.runSeconds, .exitOnHome = options.exitOnHome});
  return App::RunWindowed(options.windowed);
}
