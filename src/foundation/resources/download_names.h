#pragma once
// How downloaded copies are named. Hot update stores every patch file directly in the download
// folder under one flat name; the loader finds a resource's copy by deriving that name from the
// resource path. Both sides use these functions, so the two can never disagree.
//
//   resource path "UI/MainBoard"        -> "UI_!_MainBoard"
//   streaming asset "language.txt"      -> "language" (last component, no extension)
//   scene or plain file name            -> the name unchanged

#include <optional>
#include <string>
#include <string_view>

namespace TavPlugin::Res {

// The download folder below the persistent data folder.
inline constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
// Written in place of every "/" of a resource path.
inline constexpr std::string_view DIR_SPLIT = "_!_";

// The file name of a resource path's downloaded copy; nothing for a path the engine refuses
// (absolute, "..", empty). The path is normalized first, so "UI//MainBoard" and "UI\MainBoard"
// name the same copy as "UI/MainBoard".
std::optional<std::string> DownloadedFileName(std::string_view resourcePath);

// The file name of a streaming asset's downloaded copy: the last component without its
// extension; nothing for a refused path or an empty stem.
std::optional<std::string> StreamingAssetDownloadName(std::string_view streamingAssetPath);

// Whether a file name stays directly inside the download folder: not empty, not "." or "..",
// and without "/", "\" or NUL. Names from patch indexes and callers are checked with it before
// they touch the file system.
bool IsSafeDownloadName(std::string_view name);

}  // namespace TavPlugin::Res
