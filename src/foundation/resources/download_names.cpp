/*
 * Turns resource paths into flat file names and checks such names. Both derivations let the engine
 * normalize the path first and pass its refusal on as nullopt.
 */
#include "foundation/resources/download_names.h"

#include "engine/resources/resource_path.h"

namespace TavPlugin::Res {

std::optional<std::string> DownloadedFileName(std::string_view resourcePath) {
  std::optional<std::string> normalized = Engine::NormalizeResourcePath(resourcePath);
  if (!normalized) return std::nullopt;
  std::string name;
  // Each separator grows the name by two characters, so this covers four of them without
  // reallocating.
  name.reserve(normalized->size() + 8);
  for (char c : *normalized) {
    if (c == '/') {
      name += DIR_SPLIT;
    } else {
      name += c;
    }
  }
  return name;
}

std::optional<std::string> StreamingAssetDownloadName(std::string_view streamingAssetPath) {
  std::optional<std::string> normalized = Engine::NormalizeResourcePath(streamingAssetPath);
  if (!normalized) return std::nullopt;
  std::string_view last = *normalized;
  if (const std::size_t slash = last.rfind('/'); slash != std::string_view::npos)
    last.remove_prefix(slash + 1);
  // Only the last extension goes: "table.v2.txt" is looked for as "table.v2".
  if (const std::size_t dot = last.rfind('.'); dot != std::string_view::npos) last = last.substr(0, dot);
  // ".hidden" has its only dot at position 0, which leaves an empty stem and so no name.
  if (last.empty()) return std::nullopt;
  return std::string(last);
}

bool IsSafeDownloadName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length keeps the NUL in the set; a plain C string would end before it.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace TavPlugin::Res
