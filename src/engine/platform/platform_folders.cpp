/*
 * Works out the data and resources folders by trying sources in a fixed order, where the first
 * usable one wins. Environment values all pass through AbsolutePathFrom, which turns an unusable
 * one into no value so that the next source gets its turn. Both Resolve functions end in a
 * fallback path with a warning, so callers get a path that may not exist yet. Nothing here creates
 * a folder.
 */
#include "engine/platform/platform_folders.h"

#include <cstdlib>
#include <system_error>

#include "engine/log.h"

namespace Engine {
namespace {

// An absolute path from the variable, or no value (logged when set but unusable).
std::optional<std::filesystem::path> AbsolutePathFrom(const EnvironmentLookup& environment,
                                                      std::string_view name) {
  const std::optional<std::string> value = environment(name);
  if (!value) return std::nullopt;
  // Set but empty counts as unset.
  if (value->empty()) return std::nullopt;
  std::filesystem::path path(*value);
  if (!path.is_absolute()) {
    Log::Warning("[Platform] ignoring {}=\"{}\": not an absolute path", name, *value);
    return std::nullopt;
  }
  // Works on the text alone, without the disk: "/data/./game/../game2" becomes "/data/game2", and
  // symbolic links are not followed.
  return path.lexically_normal();
}

// The error_code overload makes a missing or unreadable path a plain false instead of an
// exception.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
  // A string_view need not end in a zero byte, which getenv needs, hence the temporary string. The
  // result is copied below because a later setenv may invalidate the pointer.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path ResolvePersistentDataFolder(const EnvironmentLookup& environment) {
  // The override is the data folder itself, so kGameFolderName is not added as it is for the other
  // sources.
  if (auto folder = AbsolutePathFrom(environment, "GAME_PERSISTENT_DIR")) return *folder;
  if (auto base = AbsolutePathFrom(environment, "XDG_DATA_HOME")) return *base / kGameFolderName;
  if (auto home = AbsolutePathFrom(environment, "HOME")) return *home / ".local" / "share" / kGameFolderName;
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  Log::Warning("[Platform] no usable HOME: keeping data under {}, which may not survive a reboot",
               temp.string());
  return temp / kGameFolderName;
}

std::filesystem::path ResolveResourcesFolder(const EnvironmentLookup& environment,
                                             const std::filesystem::path& executableFolder,
                                             const std::filesystem::path& installedFolder) {
  if (auto folder = AbsolutePathFrom(environment, "GAME_RESOURCES_DIR")) return *folder;
  // For an executable in /opt/game/bin these are /opt/game/resources, then
  // /opt/game/bin/resources, then the installed folder. The order is the priority.
  std::filesystem::path candidates[] = {(executableFolder / ".." / "resources").lexically_normal(),
                                        (executableFolder / "resources").lexically_normal(), installedFolder};
  for (const std::filesystem::path& candidate : candidates) {
    if (!candidate.empty() && IsFolder(candidate)) return candidate;
  }
  Log::Warning("[Platform] no resources folder beside {}; expected {}", executableFolder.string(),
               candidates[0].string());
  return candidates[0];
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.has_parent_path()) return executable.parent_path();
  return std::filesystem::current_path(error);
}

}  // namespace Engine
