#pragma once
// Where the game keeps its data, worked out from the environment. The functions take the
// environment as a lookup so that tests can hand in their own; Application applies them to the
// process environment once and caches the answer.
//
// Environment variables:
//   GAME_PERSISTENT_DIR  the persistent data folder itself (absolute path)
//   XDG_DATA_HOME        the base of user data folders (absolute path; default ~/.local/share)
//   GAME_RESOURCES_DIR   the built-in resources folder (absolute path)
// A relative or empty value is logged and ignored: a relative path would move with the working
// directory and scatter the player's data.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The folder under the user's data folder that holds this game's data.
inline constexpr std::string_view kGameFolderName = "match-puzzle";

// A value of the environment, or no value when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment.
std::optional<std::string> ProcessEnvironment(std::string_view name);

// GAME_PERSISTENT_DIR, else $XDG_DATA_HOME/<kGameFolderName>, else
// $HOME/.local/share/<kGameFolderName>; without a usable HOME, the system's temporary folder
// (logged, since the data will not survive a reboot). Does not create the folder.
std::filesystem::path ResolvePersistentDataFolder(const EnvironmentLookup& environment);

// GAME_RESOURCES_DIR, else the first existing folder of: <executable folder>/../resources,
// <executable folder>/resources, `installedFolder` (empty: skipped). When none exists, logs a
// warning and gives the first of them.
std::filesystem::path ResolveResourcesFolder(const EnvironmentLookup& environment,
                                             const std::filesystem::path& executableFolder,
                                             const std::filesystem::path& installedFolder);

// The folder of the running executable (from /proc/self/exe), or the working directory when
// that cannot be read.
std::filesystem::path ExecutableFolder();

}  // namespace Engine
