/*
 * Cuts the path into segments after turning back-slashes into "/", then searches from the file's
 * folder upwards and joins what lies below the first match. Paths with fewer than two segments
 * cannot hold both a folder and a file, so they give nullopt early.
 */
#include "ui/helpers/path_util.h"

#include <vector>

namespace TavUI {

std::optional<std::string> PathUtil::GetResourcePath(std::string_view path, bool withExt) {
  std::string normal(path);
  for (char& c : normal)
    if (c == '\\') c = '/';
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= normal.size();) {
    const std::size_t slash = normal.find('/', start);
    const std::size_t end = slash == std::string::npos ? normal.size() : slash;
    // Empty segments are dropped, so leading, doubled or trailing slashes do not matter.
    if (end > start) parts.push_back(normal.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (parts.size() < 2) return std::nullopt;
  // The last part is the file; walk its folders upwards, as a bounded climb keeps a hostile
  // path from looping.
  constexpr int kMaxSteps = 100;
  int steps = 0;
  // The decrement in the test makes the first folder tried size - 2, so the file's own name is
  // never matched.
  for (std::size_t i = parts.size() - 1; i-- > 0 && steps < kMaxSteps; ++steps) {
    if (!parts[i].ends_with("Resources")) continue;
    std::string result;
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (!result.empty()) result += '/';
      result += parts[j];
    }
    if (!withExt) {
      const std::size_t slash = result.rfind('/');
      const std::size_t dot = result.rfind('.');
      // Only a dot after the last slash starts an extension: "UI/v1.2/coin" keeps its dot.
      if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) result.erase(dot);
    }
    return result;
  }
  return std::nullopt;
}

}  // namespace TavUI
