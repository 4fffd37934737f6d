#pragma once
// The application's view of the platform it runs on: folders, platform kind, language and the
// frame-rate setting. Folders are worked out from the environment on first use (see
// platform_folders.h for the variables) and can be replaced by the setters, which tests use.
// Thread-safe.

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/platform/platform_language.h"

namespace Engine {

enum class RuntimePlatform {
  Desktop,  // Linux desktop
  Android,
};

class Application {
 public:
  // Desktop, unless the environment variable GAME_PLATFORM says "android" (to run the phone's
  // code paths on a desktop) or a test set another.
  static RuntimePlatform Platform();
  static bool IsMobilePlatform() { return Platform() == RuntimePlatform::Android; }
  static void SetPlatform(RuntimePlatform platform);

  // Where the game writes its data (save file, preferences, downloads). Created when first
  // asked for; a folder that cannot be created is logged and still given.
  static std::filesystem::path PersistentDataPath();
  // Replaces the folder (tests); an empty path goes back to the environment's.
  static void SetPersistentDataPath(const std::filesystem::path& folder);

  // The built-in resources shipped with the game; read-only.
  static std::filesystem::path ResourcesFolder();
  // Replaces the folder (the app, from its command line; tests); an empty path goes back to
  // the environment's.
  static void SetResourcesFolder(const std::filesystem::path& folder);
  // "StreamingAssets" inside the resources folder: files read as they are, by path.
  static std::filesystem::path StreamingAssetsPath();

  // The device's language, from the environment's locale unless a test set another.
  static Engine::SystemLanguage SystemLanguage();
  static void SetSystemLanguage(Engine::SystemLanguage language);
  // Forgets the set language, so the environment is read again.
  static void ResetSystemLanguage();

  // Frames a second the frame loop aims at; -1 (the start value) or any value of zero or less
  // means the platform's default, 60.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int EffectiveTargetFrameRate();

  // --- Web pages in the system's browser ---
  // Whatever opens a page: the desktop installs its program launcher, tests a recorder. The
  // opener judges the address itself and answers whether it opened it.
  using UrlOpener = std::function<bool(std::string_view url)>;
  // Null removes the opener.
  static void SetUrlOpener(UrlOpener opener);
  // False, with a log line, when no opener is installed.
  static bool OpenURL(std::string_view url);
};

// Where the built-in resources are looked for after the folders beside the executable.
inline constexpr std::string_view kInstalledResourcesFolder = "/usr/share/match-puzzle/resources";

}  // namespace Engine
