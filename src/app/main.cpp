// The game executable: the game in a window, or the client started headless (--headless) as a
// smoke test of a build.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/headless_start.h"
#include "app/windowed_start.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_folders.h"
#include "foundation/security/cipher_keys.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: match-puzzle [--version] [--help] [--headless] [--frames <n> [--screenshot <png>]]\n"
      "                    [--resources <dir>]\n"
      "  --version          print the version and exit\n"
      "  --headless         start the client without a window, save and exit\n"
      "  --frames <n>       stop the window after n frames\n"
      "  --screenshot <png> with --frames: write the last frame to a PNG (later, the first\n"
      "                     frame that shows the board when it is not drawn by then)\n"
      "  --resources <dir>  the built-in resources folder (default: GAME_RESOURCES_DIR, beside\n"
      "                     the executable, installed, else the source tree's)\n");
}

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
  bool headless = false;
  const char* resources = nullptr;
  App::WindowedOptions windowed;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("match-puzzle %s\n", GAME_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      PrintUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
      continue;
    }
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      windowed.maxFrames = std::atoi(argv[++i]);
      continue;
    }
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      windowed.screenshot = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
      resources = argv[++i];
      continue;
    }
    std::fprintf(stderr, "match-puzzle: unknown argument %s\n", argv[i]);
    PrintUsage();
    return 2;
  }
  ChooseResources(resources);
  // A second instance on the same data folder plays but never writes over the first one's saves.
  Engine::ClaimDataFolder(Engine::Application::PersistentDataPath(), stderr);
  if (headless) return App::RunHeadless(App::HeadlessOptions{});
  return App::RunWindowed(windowed);
}
