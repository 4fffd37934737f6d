#include "engine/resources/resource_path.h"

#include <vector>

namespace Engine {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  if (path.front() == '/' || path.front() == '\\') return std::nullopt;
  if (path.size() >= 2 && path[1] == ':') return std::nullopt;  // "C:/..." or "C:file"
  std::string normalized;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    start = end + 1;
    if (segment.empty() || segment == ".") continue;
    // Even a ".." that would stay inside the folder is refused: data has no reason to write one,
    // and refusing them all keeps the check obviously right.
    if (segment == "..") return std::nullopt;
    if (!normalized.empty()) normalized += '/';
    normalized += segment;
  }
  if (normalized.empty()) return std::nullopt;
  return normalized;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace Engine
