/*
 * Checks the naming functions with tables of inputs and expected results, where nullopt stands for
 * a refused path.
 */
#include "foundation/resources/download_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TavPlugin::Res {
namespace {

// The doubled slash and the backslash expect the same name as "UI/MainBoard", because
// normalization comes before the separators are replaced.
TEST(DownloadNames, ResourcePathsBecomeFlatNames) {
  const struct {
    const char* path;
    std::optional<std::string> name;
  } cases[] = {
      {"UI/MainBoard", "UI_!_MainBoard"},
      {"Data", "Data"},
      {"zh/UI/Texts/Help", "zh_!_UI_!_Texts_!_Help"},
      {"UI//MainBoard", "UI_!_MainBoard"},
      {"UI\\MainBoard", "UI_!_MainBoard"},
      {"../Secrets", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DownloadedFileName(c.path), c.name) << c.path;
}

// "Config/table.v2.json" loses its folder and then only ".json", which leaves "table.v2".
TEST(DownloadNames, StreamingAssetsUseTheirLastComponentWithoutExtension) {
  const struct {
    const char* path;
    std::optional<std::string> name;
  } cases[] = {
      {"language.txt", "language"}, {"Config/table.v2.json", "table.v2"}, {"readme", "readme"},
      {".hidden", std::nullopt},    {"../language.txt", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StreamingAssetDownloadName(c.path), c.name) << c.path;
}

TEST(DownloadNames, NamesThatWouldLeaveTheFolderAreUnsafe) {
  const struct {
    // A std::string rather than a C string, so that the row with a NUL reaches the check with all
    // three characters; cut at the NUL it would be "a" and pass.
    std::string name;
    bool safe;
  } cases[] = {
      {"UI_!_MainBoard", true},
      {".patchIndex", true},
      {"..a", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../x", false},
      {"a/b", false},
      {"a\\b", false},
      {"/abs", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSafeDownloadName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace TavPlugin::Res
