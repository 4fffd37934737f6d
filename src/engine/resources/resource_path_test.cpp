/*
 * Checks path normalization against a table of accepted and refused spellings, then a NUL case
 * that needs an explicit length.
 */
#include "engine/resources/resource_path.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ResourcePathTest, NormalizesSeparatorsAndRefusesEscapes) {
  struct Case {
    const char* path;
    std::optional<std::string> expected;
  };
  // A dotted name such as a..b is kept because the refusal compares whole segments, while UI/.. is
  // refused although it stays inside the folder.
  const Case cases[] = {
      {"UI/GameWinDialog", "UI/GameWinDialog"},
      {"UI\\Item\\Coin", "UI/Item/Coin"},
      {"UI//./Coin/", "UI/Coin"},
      {"a..b/c", "a..b/c"},
      {"", std::nullopt},
      {"/", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"\\server\\share", std::nullopt},
      {"C:/Windows", std::nullopt},
      {"../outside", std::nullopt},
      {"UI/../../outside", std::nullopt},
      {"UI/..", std::nullopt},
      {std::string_view("UI\0x", 4).data(), "UI"},  // the C string ends at the NUL
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizeResourcePath(c.path), c.expected) << c.path;
  EXPECT_EQ(NormalizeResourcePath(std::string_view("UI\0/x", 5)), std::nullopt) << "an embedded NUL";
}

}  // namespace
}  // namespace Engine
