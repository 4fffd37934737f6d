#pragma once
// Resource paths: how code and data name a file below the resources folder ("UI/GameWinDialog",
// without the extension) or below the streaming assets ("language.txt", with it).
//
// Paths come from data files and downloads, so they are checked before they touch the file
// system: "/" and "\" both separate folders, empty and "." segments are dropped, and a path that
// is absolute, carries a drive ("C:"), climbs out with "..", or holds a NUL character is refused.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The path with "/" separators and without empty or "." segments; empty when it is refused.
// An empty or all-separator path is refused too: it names no file.
std::optional<std::string> NormalizeResourcePath(std::string_view path);

// Lower-case ASCII, for the case-insensitive lookup.
std::string LowerAscii(std::string_view text);

}  // namespace Engine
