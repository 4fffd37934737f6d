#pragma once
// Whole-file reads and writes for the engine's own small files (preferences, the device id).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Replaces the file with `contents` or leaves it as it was: writes a temporary file beside it
// (the target's name plus ".tmp"), flushes it to the disk, renames it over the target and
// flushes the folder. A crash at any point leaves either the old or the new file, never a mix;
// at worst a stale temporary file stays behind, which the next write replaces. Failures are
// logged with `logTag` ("[Prefs]") and give false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         std::string_view logTag);

// The temporary file that WriteFileAtomically uses for `path`.
std::filesystem::path AtomicWriteTempPath(const std::filesystem::path& path);

// The whole file, or no value when it does not exist or cannot be read (a read error is logged
// with `logTag`; a missing file is not).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string_view logTag);

}  // namespace Engine
