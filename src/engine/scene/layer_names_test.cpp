// Layer names: the built-in table, Settings/Layers.json and what it gets wrong, and the LayerMask
// queries game code uses.

#include "engine/scene/layer_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/scene/layer_mask.h"

namespace Engine {
namespace {

// Covers lookup in both directions; "match" must not find "Match", as the comparison is exact.
TEST(LayerNamesTest, TheBuiltInTableHasUnitysLayersAndTheGamesOwn) {
  const LayerNames table = LayerNames::Defaults();
  const struct {
    const char* name;
    int index;
  } cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
               {"Match", 8},   {"Demo", 9},          {"match", -1},         {"", -1},     {"Nothing", -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(table.IndexOf(c.name), c.index) << c.name;
    // Names that are not found have no index to look back up, so the way back is checked for the
    // others alone.
    if (c.index >= 0) {
      EXPECT_EQ(table.NameOf(c.index), c.name);
    }
  }
  // The gaps between names, the last valid index 31, and the first index outside on either side.
  for (int unnamed : {3, 6, 7, 10, 31, -1, 32})
    EXPECT_EQ(table.NameOf(unnamed), "") << unnamed;
}

// Ties the game's file to the table in the code: a layer renamed, added or moved in one has to
// change in the other as well.
TEST(LayerNamesTest, TheGamesLayersFileAgreesWithTheBuiltInTable) {
  std::ifstream file(std::filesystem::path(GAME_RESOURCES_DIR) / "Settings/Layers.json");
  ASSERT_TRUE(file) << "resources/Settings/Layers.json";
  std::stringstream text;
  text << file.rdbuf();
  LogCapture log;
  const LayerNames read = LayerNames::Parse(text.str(), "Settings/Layers");
  const LayerNames builtIn = LayerNames::Defaults();
  // Without this check a broken file would pass, since Parse would return the built-in table and
  // the loop below would compare that table with itself.
  EXPECT_TRUE(log.Lines().empty());
  for (int index = 0; index < LayerNames::kLayerCount; ++index)
    EXPECT_EQ(read.NameOf(index), builtIn.NameOf(index)) << index;
}

TEST(LayerNamesTest, AFileNamesLayersByTheirPlaceInTheList) {
  const LayerNames table = LayerNames::Parse(R"({"layers": ["Default", "", "", "Board", "", "UI"]})", "test");
  EXPECT_EQ(table.IndexOf("Board"), 3);
  EXPECT_EQ(table.IndexOf("UI"), 5);
  EXPECT_EQ(table.IndexOf("Match"), -1) << "the file replaces the whole table";
  EXPECT_EQ(table.NameOf(1), "");
}

// In the first two cases the whole built-in table comes back, so "Match" is at 8. In the other
// three the good entries survive, and the name looked up is one of them.
TEST(LayerNamesTest, WhatAFileGetsWrongIsLoggedAndLeftOut) {
  std::string tooMany = R"({"layers": [)";
  // Names L0 to L32, one more than fits, so L31 must still be kept.
  for (int i = 0; i < 33; ++i)
    tooMany += fmt::format("{}\"L{}\"", i == 0 ? "" : ", ", i);
  tooMany += "]}";
  const struct {
    const char* label;
    std::string text;
    const char* logged;
    const char* name;
    int index;  // where name ends up
  } cases[] = {
      {"not JSON", "{layers", "not valid JSON", "Match", 8},
      {"no list", R"({"layers": {"Match": 3}})", "no \"layers\" list", "Match", 8},
      {"a number for a name", R"({"layers": ["Default", 7, "Board"]})", "layer 1 is not a string", "Board",
       2},
      {"a name twice", R"({"layers": ["Default", "Board", "Board"]})", "\"Board\" names layers 1 and 2",
       "Board", 1},
      {"beyond 31", tooMany, "entries from index 32 on", "L31", 31},
  };
  for (const auto& c : cases) {
    LogCapture log;
    const LayerNames table = LayerNames::Parse(c.text, "Settings/Layers");
    EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    // The source passed to Parse has to appear in the log, so a reader can tell which file to
    // mend.
    EXPECT_TRUE(log.Contains("Settings/Layers")) << c.label;
    EXPECT_EQ(table.IndexOf(c.name), c.index) << c.label;
  }
}

TEST(LayerMaskTest, NamesAreReadFromTheResourcesFolderInUse) {
  TestResourceFolder folder;
  EXPECT_EQ(LayerMask::NameToLayer("Match"), 8) << "no file: the built-in table";
  TestResourceFolder other;
  // The file must be written before the first lookup in this folder: Current() reads once per
  // folder, so an earlier lookup would have fixed the built-in table for it.
  other.Write("Settings/Layers.json", R"({"layers": ["Default", "", "", "", "", "UI", "Board"]})");
  EXPECT_EQ(LayerMask::NameToLayer("Board"), 6);
  EXPECT_EQ(LayerMask::NameToLayer("Match"), -1);
  EXPECT_EQ(LayerMask::LayerToName(6), "Board");
}

TEST(LayerMaskTest, GetMaskSetsTheBitsOfTheNamedLayersAndLogsUnknownNames) {
  // With no layers file in this folder the built-in table applies, and the masks below follow from
  // its indices: "UI" is 5, so 1 << 5 = 0x20, and naming it twice sets the same bit.
  TestResourceFolder folder;
  const struct {
    std::initializer_list<std::string_view> names;
    std::uint32_t mask;
    bool logged;
  } cases[] = {
      {{"Default"}, 0x1u, false},
      {{"Match", "Demo"}, 0x300u, false},
      {{"UI", "UI"}, 0x20u, false},
      {{"Match", "Nowhere"}, 0x100u, true},
      {{}, 0x0u, false},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(LayerMask::GetMask(c.names).Value(), c.mask);
    // Compared with the flag both ways, so known names must also leave this message out of the
    // log.
    EXPECT_EQ(log.Contains("No layer is named \"Nowhere\""), c.logged);
  }
  // The arguments may differ in type, as each is turned into a string_view. The temporary string
  // lives until the full expression ends, so its view stays valid during the call.
  EXPECT_EQ(LayerMask::GetMask("Match", std::string("Demo")), 0x300u) << "the variadic form";
  EXPECT_EQ(LayerMask::LayerToName(9), "Demo");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST(LayerMaskTest, AMaskMixesWithPlainBits) {
  // The mask converts to its bits for the &, and the result converts back: 0x300 without bit 9
  // (0x200) is 0x100.
  constexpr LayerMask mask = LayerMask(0x300u) & ~(1u << 9);
  static_assert(mask.Value() == 0x100u);
  const LayerMask fromBits = 1u << 8;
  EXPECT_EQ(fromBits, mask);
  EXPECT_EQ(LayerMask().Value(), 0u);
}

}  // namespace
}  // namespace Engine
