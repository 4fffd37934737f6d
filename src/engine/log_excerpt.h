#pragma once
// What a log line may quote from a file (a damaged config, a language file, a dictionary key):
// whatever the file holds, the line stays one short, readable line.
//
//   Log::Error("[Localization] \"language.txt\" holds '{}', which names no language",
//              ExcerptForLog(text));

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Bytes of a file that a log line quotes at most.
inline constexpr std::size_t kLogExcerptBytes = 200;

// The first kLogExcerptBytes bytes of `bytes` (never cutting a UTF-8 character in two), with
// everything that would break or hide in a log line escaped: \n \r \t and \\ as in C, other
// control characters, C1 controls, the line and paragraph separators and the byte-order mark as
// \uXXXX, bytes that are no UTF-8 as \xNN. Printable text, Chinese included, stays as it is. A
// longer text ends in "... (N bytes)" with its full size.
std::string ExcerptForLog(std::string_view bytes, std::size_t limit = kLogExcerptBytes);

}  // namespace Engine
