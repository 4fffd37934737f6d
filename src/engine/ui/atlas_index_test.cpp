/*
 * Feeds short JSON texts to ParseAtlasIndex and checks both the index that comes back and the
 * lines that reach the log. Faulty input is laid out in tables, one fault a row, with the piece of
 * the message that must be logged. Rows about sprites or their extras expect a usable index all
 * the same, while rows about the header expect nullopt or a default. The last test runs
 * WriteAtlasIndex and ParseAtlasIndex against each other.
 */
#include "engine/ui/atlas_index.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/log.h"

namespace Engine {
namespace {

// Only the "atlas" member, without the outer braces, which WithSprites adds. The 128 x 64 size is
// what the out-of-picture rects below are measured against, and "filter" is left out so that its
// default shows.
constexpr std::string_view kHeader =
    R"("atlas": {"name": "Icons", "texture": "Icons.png", "width": 128, "height": 64, "pixelsPerUnit": 50})";

// Takes the entries already joined by commas, so a test can place a broken entry next to a good
// one in the same list.
std::string WithSprites(std::string_view sprites) {
  return "{" + std::string(kHeader) + ", \"sprites\": [" + std::string(sprites) + "]}";
}

// The coin leaves out border and pivot to show the defaults. Its rect ends at 64 + 32 = 96 across
// and 32 + 32 = 64 up, so it touches the top edge of the picture exactly and must still be
// accepted.
TEST(AtlasIndexTest, ReadsTheHeaderAndEverySpriteMeasure) {
  const std::optional<AtlasIndex> index = ParseAtlasIndex(
      WithSprites(R"({"name": "panel", "rect": [0, 0, 48, 40], "border": [10, 8, 12, 6], "pivot": [0, 1]},
                    {"name": "coin", "rect": [64, 32, 32, 32]})"),
      "Icons.atlas");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->name, "Icons");
  EXPECT_EQ(index->texture, "Icons.png");
  EXPECT_EQ(index->width, 128);
  EXPECT_EQ(index->height, 64);
  EXPECT_EQ(index->pixelsPerUnit, 50.0f);
  EXPECT_EQ(index->filter, TextureFilter::Bilinear);
  ASSERT_EQ(index->sprites.size(), 2u);
  const AtlasSpriteEntry* panel = index->Find("panel");
  ASSERT_NE(panel, nullptr);
  // The parentheses around each array keep the preprocessor from taking the commas inside the
  // braces as separators of macro arguments.
  EXPECT_EQ((std::array{panel->x, panel->y, panel->width, panel->height}), (std::array{0, 0, 48, 40}));
  EXPECT_EQ(panel->border, Vector4(10, 8, 12, 6));
  EXPECT_EQ(panel->pivot, Vector2(0, 1));
  const AtlasSpriteEntry* coin = index->Find("coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->border, Vector4(0.0f)) << "no border by default";
  EXPECT_EQ(coin->pivot, Vector2(0.5f, 0.5f)) << "centred by default";
  EXPECT_EQ(index->Find("missing"), nullptr);
}

TEST(AtlasIndexTest, FilesThatAreNoIndexGiveNothingAndSayWhy) {
  struct Case {
    const char* label;
    std::string text;
    // A fragment of the expected message, not the whole line, so the rest of the wording may
    // change without breaking the row.
    const char* logged;
  } cases[] = {
      {"not JSON", "{\"atlas\": ", "is not valid JSON"},
      {"empty", "", "is no atlas index"},
      {"no header", R"({"sprites": []})", "needs an \"atlas\" object"},
      {"header not an object", R"({"atlas": "UI"})", "needs an \"atlas\" object"},
      {"a list", R"([1, 2])", "needs an \"atlas\" object"},
      {"no size", R"({"atlas": {"name": "UI"}})", "positive \"width\" and \"height\""},
      {"zero height", R"({"atlas": {"name": "UI", "width": 64, "height": 0}})", "positive \"width\""},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so that a message logged by an earlier row cannot satisfy this
    // one.
    LogCapture log;
    EXPECT_FALSE(ParseAtlasIndex(c.text, "Broken.atlas")) << c.label;
    EXPECT_TRUE(log.Contains("'Broken.atlas'")) << c.label;
    EXPECT_TRUE(log.Contains(c.logged)) << c.label;
  }
}

// The broken entry stands first and a good one follows, so a parser that stopped at the first
// fault would fail. The two edge rows are one pixel over: 120 + 9 = 129 against a width of 128,
// and 60 + 5 = 65 against a height of 64.
TEST(AtlasIndexTest, BrokenSpriteEntriesAreSkippedAndTheRestKept) {
  struct Case {
    const char* label;
    const char* entry;
    const char* logged;
  } cases[] = {
      {"no name", R"({"rect": [0, 0, 8, 8]})", "sprite 0 has no name"},
      {"empty name", R"({"name": "", "rect": [0, 0, 8, 8]})", "sprite 0 has no name"},
      {"not an object", R"("bad")", "sprite 0 has no name"},
      {"no rect", R"({"name": "bad"})", "needs \"rect\""},
      {"three numbers", R"({"name": "bad", "rect": [0, 0, 8]})", "needs \"rect\""},
      {"a text in the rect", R"({"name": "bad", "rect": [0, "0", 8, 8]})", "needs \"rect\""},
      {"half pixels", R"({"name": "bad", "rect": [0.5, 0, 8, 8]})", "whole pixels"},
      {"past the right edge", R"({"name": "bad", "rect": [120, 0, 9, 8]})", "outside the 128 x 64 picture"},
      {"past the top", R"({"name": "bad", "rect": [0, 60, 8, 5]})", "outside the 128 x 64 picture"},
      {"negative", R"({"name": "bad", "rect": [-1, 0, 8, 8]})", "outside"},
      {"no width", R"({"name": "bad", "rect": [0, 0, 0, 8]})", "outside"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const std::optional<AtlasIndex> index = ParseAtlasIndex(
        WithSprites(std::string(c.entry) + R"(, {"name": "good", "rect": [0, 0, 8, 8]})"), "I");
    ASSERT_TRUE(index) << c.label;
    EXPECT_EQ(index->Find("bad"), nullptr) << c.label;
    EXPECT_NE(index->Find("good"), nullptr) << c.label;
    // Needed beside the lookup of "bad": the rows without a name would pass that lookup even if
    // their entry had been kept.
    EXPECT_EQ(index->sprites.size(), 1u) << c.label;
    // The first logged line is printed on failure; the check for an empty log keeps the index 0
    // valid when nothing was logged.
    EXPECT_TRUE(log.Contains(c.logged))
        << c.label << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
  }
}

// The sprite is 16 x 10, and opposite borders are added up: 10 + 10 = 20 is wider than 16, and 9 +
// 2 = 11 is taller than 10. Unlike a bad rect, a bad border or pivot must not cost the sprite its
// place in the index.
TEST(AtlasIndexTest, BadBordersAndPivotsFallBackToTheDefaults) {
  struct Case {
    const char* label;
    const char* extra;
    Vector4 border;
    Vector2 pivot;
    // Null means that the row is valid and must log nothing at all.
    const char* logged;
  } cases[] = {
      {"good", R"("border": [1, 2, 3, 4], "pivot": [0.25, 0.75])", {1, 2, 3, 4}, {0.25f, 0.75f}, nullptr},
      {"border wider than the rect", R"("border": [10, 0, 10, 0])", {0, 0, 0, 0}, {0.5f, 0.5f}, "border"},
      {"border taller than the rect", R"("border": [0, 9, 0, 2])", {0, 0, 0, 0}, {0.5f, 0.5f}, "border"},
      {"negative border", R"("border": [-1, 0, 0, 0])", {0, 0, 0, 0}, {0.5f, 0.5f}, "border"},
      {"border of two", R"("border": [1, 1])", {0, 0, 0, 0}, {0.5f, 0.5f}, "border"},
      {"pivot of one", R"("pivot": [1])", {0, 0, 0, 0}, {0.5f, 0.5f}, "pivot"},
      {"pivot as text", R"("pivot": "centre")", {0, 0, 0, 0}, {0.5f, 0.5f}, "pivot"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The entry is left open after the rect's comma; the row's extra members and the closing brace
    // complete it.
    const std::optional<AtlasIndex> index = ParseAtlasIndex(
        WithSprites(std::string(R"({"name": "s", "rect": [0, 0, 16, 10], )") + c.extra + "}"), "I");
    ASSERT_TRUE(index) << c.label;
    ASSERT_EQ(index->sprites.size(), 1u) << c.label;
    EXPECT_EQ(index->sprites[0].border, c.border) << c.label;
    EXPECT_EQ(index->sprites[0].pivot, c.pivot) << c.label;
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    } else {
      EXPECT_TRUE(log.Lines().empty()) << c.label;
    }
  }
}

// The two entries differ in width, 8 against 4, so the width tells which of them was kept.
TEST(AtlasIndexTest, ATakenNameKeepsItsFirstSprite) {
  LogCapture log;
  const std::optional<AtlasIndex> index = ParseAtlasIndex(
      WithSprites(R"({"name": "star", "rect": [0, 0, 8, 8]}, {"name": "star", "rect": [8, 0, 4, 4]})"), "I");
  ASSERT_TRUE(index);
  ASSERT_EQ(index->sprites.size(), 1u);
  EXPECT_EQ(index->sprites[0].width, 8);
  EXPECT_TRUE(log.Contains("'star' appears twice"));
}

// These headers carry neither name nor texture and the document has no "sprites", yet each must
// give an index. Only a missing or non-positive size is fatal; a bad filter or pixelsPerUnit falls
// back to bilinear or 100.
TEST(AtlasIndexTest, FilterAndPixelsPerUnitAreCheckedToo) {
  struct Case {
    const char* header;
    TextureFilter filter;
    float pixelsPerUnit;
    bool logs;
  } cases[] = {
      {R"("width": 8, "height": 8, "filter": "point")", TextureFilter::Point, 100.0f, false},
      {R"("width": 8, "height": 8, "filter": "bilinear", "pixelsPerUnit": 200)", TextureFilter::Bilinear,
       200.0f, false},
      {R"("width": 8, "height": 8, "filter": "blurry")", TextureFilter::Bilinear, 100.0f, true},
      {R"("width": 8, "height": 8, "pixelsPerUnit": 0)", TextureFilter::Bilinear, 100.0f, true},
      {R"("width": 8, "height": 8, "pixelsPerUnit": -5)", TextureFilter::Bilinear, 100.0f, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const std::optional<AtlasIndex> index =
        ParseAtlasIndex(std::string("{\"atlas\": {") + c.header + "}}", "I");
    ASSERT_TRUE(index) << c.header;
    EXPECT_EQ(index->filter, c.filter) << c.header;
    EXPECT_EQ(index->pixelsPerUnit, c.pixelsPerUnit) << c.header;
    // Checked in both directions: a bad value has to be logged, and a good one must stay silent.
    EXPECT_EQ(!log.Lines().empty(), c.logs) << c.header;
    EXPECT_TRUE(index->sprites.empty()) << "no sprites member is an empty atlas";
  }
}

// The names hold quotes, a backslash and a tab, which JSON must escape. The fractions 0.125 and
// 0.375 are exact in binary, so the pivots can be compared for plain equality.
TEST(AtlasIndexTest, WrittenIndexesReadBackUnchanged) {
  AtlasIndex index;
  index.name = "Odd \"quoted\" \\ name";
  index.texture = "Odd.png";
  index.width = 256;
  index.height = 128;
  index.pixelsPerUnit = 64.0f;
  index.filter = TextureFilter::Point;
  index.sprites = {
      {"panel", 2, 2, 96, 96, {32, 30, 28, 26}, {0.5f, 0.5f}},
      {"tab\tname", 100, 2, 10, 20, {0, 0, 0, 0}, {0.0f, 1.0f}},
      {"frame_7", 2, 100, 20, 20, {0, 0, 0, 0}, {0.125f, 0.375f}},
  };
  const std::string text = WriteAtlasIndex(index);
  const std::optional<AtlasIndex> read = ParseAtlasIndex(text, "written");
  ASSERT_TRUE(read) << text;
  EXPECT_EQ(read->name, index.name);
  EXPECT_EQ(read->texture, index.texture);
  EXPECT_EQ(read->width, 256);
  EXPECT_EQ(read->height, 128);
  EXPECT_EQ(read->pixelsPerUnit, 64.0f);
  EXPECT_EQ(read->filter, TextureFilter::Point);
  ASSERT_EQ(read->sprites.size(), index.sprites.size());
  // Entries are compared by position rather than through Find, so a change of order fails too.
  for (std::size_t i = 0; i < index.sprites.size(); ++i) {
    const AtlasSpriteEntry& want = index.sprites[i];
    const AtlasSpriteEntry& got = read->sprites[i];
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}),
              (std::array{want.x, want.y, want.width, want.height}))
        << want.name;
    EXPECT_EQ(got.border, want.border) << want.name;
    EXPECT_EQ(got.pivot, want.pivot) << want.name;
  }
  // Writing what was read must give the same text, character for character; otherwise regenerating
  // an unchanged atlas would show up as a difference.
  EXPECT_EQ(WriteAtlasIndex(*read), text) << "writing is deterministic";
}

}  // namespace
}  // namespace Engine
