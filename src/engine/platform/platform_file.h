#pragma once
// Whole-file reads and writes for the game's own files in its data folders (preferences, the
// device id, the save file), the reserved names of their temporary files, and keeping a damaged
// file aside.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// --- temporary files ---
// Every whole-file write goes through a temporary file beside its target named
// kTempNamePrefix + the target's name + "." + six random characters, made with mkstemp, so two
// writers of one target (two instances, two threads) never share one. Every listing of a data
// folder skips these names (IsReservedTempName), and the owner of the data folder removes those
// a killed run left behind (RemoveStaleTempFiles). No other file of the game starts so.
inline constexpr std::string_view kTempNamePrefix = ".~tmp-";

// Whether a file name (the last part of a path, not the path) is a temporary file's.
bool IsReservedTempName(std::string_view fileName);

// A new, empty, unique temporary file beside `target`, open for writing (closed on exec); no
// value with `error` set when it cannot be made or the target lies in a data folder that another
// instance owns.
struct TempFile {
  int descriptor = -1;
  std::filesystem::path path;
};
std::optional<TempFile> CreateTempFileBeside(const std::filesystem::path& target, std::error_code& error);

// Removes every temporary file below `folder` (all levels) and answers how many went; each is
// logged with `logTag`. Only for a folder no other process writes (see DataFolderLock).
std::size_t RemoveStaleTempFiles(const std::filesystem::path& folder, std::string_view logTag);

// --- whole files ---
// Replaces the file with `contents` or leaves it as it was: writes a new temporary file beside
// it, flushes it to the disk, renames it over the target and flushes the folder. A crash at any
// point leaves either the old or the new file, never a mix; at worst a temporary file stays
// behind. Failures are logged with `logTag` ("[Prefs]") and give false. A target in a data
// folder that another instance owns is refused without a line (that run said so once).
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string_view logTag);

// The whole file, or no value when it does not exist or cannot be read (a read error is logged
// with `logTag`; a missing file is not).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string_view logTag);

// --- damaged files ---
// Moves a damaged file aside by renaming it, so its bytes stay as they were and no space is
// needed: to "<file>.bad", or "<file>.bad.2", ".3" ... when a file already lies there. Nothing
// is ever replaced: a folder at the chosen name makes the move fail. The new path, or no value
// with `error` set (the file then stays where it was).
std::optional<std::filesystem::path> MoveAsideAsDamaged(const std::filesystem::path& file,
                                                        std::error_code& error);
// Keeps the file's bytes as they are now under the same free damaged name, while the file stays
// where it is (for a reader that will drop part of it with its next write). Nothing is replaced.
// The new path, or no value with `error` set.
std::optional<std::filesystem::path> CopyAsideAsDamaged(const std::filesystem::path& file,
                                                        std::error_code& error);

}  // namespace Engine
