/*
 * Runs one table of paths through GetResourcePath and compares each result, nullopt included. The
 * rows cover both separators, alone and mixed, both extension modes, nested matches and paths
 * without a match.
 */
#include "ui/helpers/path_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TavUI {
namespace {

TEST(PathUtilTest, GetResourcePathStripsTheResourcesFolderAndOptionallyTheExtension) {
  struct Case {
    const char* path;
    bool withExt;
    // Optional, so a row can tell "no such folder" from an empty name.
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Assets/Resources/UI/Icons/coin.png", false, "UI/Icons/coin"},
      {"Assets/Resources/UI/Icons/coin.png", true, "UI/Icons/coin.png"},
      {"Assets\\Resources\\UI\\Icons\\coin.png", false, "UI/Icons/coin"},
      {"Assets\\Game\\Resources\\UI/Icons\\coin.png", true, "UI/Icons/coin.png"},
      // The test is "ends with", so a folder named like the resources folder counts.
      {"Assets/MyResources/Fonts/Title.ttf", false, "Fonts/Title"},
      // The nearest such folder wins.
      {"Resources/Outer/Resources/Data/levels.json", false, "Data/levels"},
      {"Assets/Resources/UI/v1.2/coin", false, "UI/v1.2/coin"},
      {"/abs/Resources/x.prefab", false, "x"},
      {"Assets/UI/Icons/coin.png", false, std::nullopt},
      {"Assets/ResourcesOld/coin.png", false, std::nullopt},
      {"coin.png", false, std::nullopt},
      {"", false, std::nullopt},
  };
  // The message after the check names the failing row, as all rows share this one line; EXPECT
  // lets the remaining rows still run.
  for (const Case& c : cases)
    EXPECT_EQ(PathUtil::GetResourcePath(c.path, c.withExt), c.expected) << c.path << " withExt " << c.withExt;
}

}  // namespace
}  // namespace TavUI
