/*
 * Keeps the application's settings in one process-wide state behind one mutex. The platform, the
 * folders and the language are worked out from the environment when first asked for and then kept,
 * until a setter replaces them or, for folders and language, clears them so that the next getter
 * works them out again. The mutex is not recursive, so a function that builds on another getter
 * calls it without holding the lock.
 */
#include "engine/platform/platform.h"

#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_folders.h"
#include "engine/web/web_url.h"

namespace Engine {
namespace {

constexpr int kDefaultFrameRate = 60;

// An empty optional means "not worked out yet", which is how the getters know to ask the
// environment.
struct ApplicationState {
  std::mutex mutex;
  std::optional<RuntimePlatform> platform;
  std::optional<std::filesystem::path> persistentFolder;
  // Speaks for the current persistentFolder only, so it goes back to false whenever that folder is
  // replaced or cleared.
  bool persistentFolderCreated = false;
  std::optional<std::filesystem::path> resourcesFolder;
  std::optional<Engine::SystemLanguage> language;
  int targetFrameRate = -1;
  Application::UrlOpener urlOpener;
};

// Built on the first call, so it is ready even when a static initialiser elsewhere asks for it.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// The match is exact: "Android" with a capital is logged and gives Desktop. Unset and empty values
// give Desktop without a warning.
RuntimePlatform PlatformFromEnvironment() {
  const std::optional<std::string> value = ProcessEnvironment("GAME_PLATFORM");
  if (!value || value->empty() || *value == "desktop") return RuntimePlatform::Desktop;
  if (*value == "android") return RuntimePlatform::Android;
  Log::Warning("[Platform] ignoring GAME_PLATFORM=\"{}\": expected \"desktop\" or \"android\"", *value);
  return RuntimePlatform::Desktop;
}

}  // namespace

RuntimePlatform Application::Platform() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  // The answer is stored, so a bad value is warned about at most once in a process.
  if (!state.platform) state.platform = PlatformFromEnvironment();
  return *state.platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.platform = platform;
}

std::filesystem::path Application::PersistentDataPath() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.persistentFolder) {
    state.persistentFolder = ResolvePersistentDataFolder(ProcessEnvironment);
    state.persistentFolderCreated = false;
  }
  // A failed creation leaves the flag false, so each later call tries, and logs, again. After a
  // success the folder is not checked any more: one deleted while the game runs is not made anew
  // here.
  if (!state.persistentFolderCreated) {
    std::error_code error;
    std::filesystem::create_directories(*state.persistentFolder, error);
    if (error) {
      Log::Error("[Platform] cannot create the data folder {}: {}", state.persistentFolder->string(),
                 error.message());
    } else {
      state.persistentFolderCreated = true;
    }
  }
  return *state.persistentFolder;
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  if (folder.empty()) {
    state.persistentFolder.reset();
  } else {
    state.persistentFolder = folder;
  }
  state.persistentFolderCreated = false;
}

std::filesystem::path Application::ResourcesFolder() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  // Unlike the data folder, this one is only looked up and not created.
  if (!state.resourcesFolder) {
    state.resourcesFolder = ResolveResourcesFolder(ProcessEnvironment, ExecutableFolder(),
                                                   std::filesystem::path(kInstalledResourcesFolder));
  }
  return *state.resourcesFolder;
}

void Application::SetResourcesFolder(const std::filesystem::path& folder) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  if (folder.empty()) {
    state.resourcesFolder.reset();
  } else {
    state.resourcesFolder = folder;
  }
}

// Follows SetResourcesFolder, since nothing is stored here. Taking the lock in this function as
// well would deadlock in ResourcesFolder.
std::filesystem::path Application::StreamingAssetsPath() {
  return ResourcesFolder() / "StreamingAssets";
}

Engine::SystemLanguage Application::SystemLanguage() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.language) state.language = SystemLanguageFromEnvironment(ProcessEnvironment);
  return *state.language;
}

void Application::SetSystemLanguage(Engine::SystemLanguage language) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.language = language;
}

void Application::ResetSystemLanguage() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.language.reset();
}

int Application::TargetFrameRate() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  return state.targetFrameRate;
}

// Stores the value as given, zero and negative ones included; EffectiveTargetFrameRate gives them
// their meaning.
void Application::SetTargetFrameRate(int framesPerSecond) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.targetFrameRate = framesPerSecond;
}

// A setting of 30 gives 30, while 0 and -1 both give 60.
int Application::EffectiveTargetFrameRate() {
  const int rate = TargetFrameRate();
  return rate > 0 ? rate : kDefaultFrameRate;
}

void Application::SetUrlOpener(UrlOpener opener) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.urlOpener = std::move(opener);
}

bool Application::OpenURL(std::string_view url) {
  // A copy, so another thread may replace or remove the opener while this one is still being
  // called.
  UrlOpener opener;
  {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    opener = state.urlOpener;
  }
  // Called outside the lock: an opener may ask the application for other things.
  if (!opener) {
    Log::Warning("[Platform] no way to open web pages here; {} stays closed", UrlForLog(url));
    return false;
  }
  return opener(url);
}

}  // namespace Engine
