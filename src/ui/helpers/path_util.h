#pragma once
// PathUtil: turns a file path inside a resources folder into the name the loaders take.

#include <optional>
#include <string>
#include <string_view>

namespace TavUI {

struct PathUtil {
  // The path below the nearest enclosing folder whose name ends with "Resources", joined by "/"
  // and without the extension unless withExt: "Assets/Resources/UI/Icons/coin.png" gives
  // "UI/Icons/coin". Back-slashes count as separators. Nullopt when no folder up to the root
  // (or within 100 levels) qualifies.
  static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt = false);
};

}  // namespace TavUI
