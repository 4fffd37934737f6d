/*
 * Checks the rich-text functions against expected results written out by hand. Shown drops the
 * styling from a parse result, so a table of inputs can be compared as plain text. The style tests
 * first assert that text and then index into the same result to look at colour, bold, italic and
 * size. Colour values and the unstyled path are tested by calling their functions directly.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Engine {
namespace {

std::u32string Shown(const std::vector<StyledCharacter>& characters) {
  std::u32string out;
  for (const StyledCharacter& character : characters)
    out.push_back(character.code);
  return out;
}

TEST(RichTextTest, TagsAreRemovedOnlyWhenClosedAndWellFormed) {
  const struct {
    std::u32string input;
    std::u32string shown;
  } cases[] = {
      {U"plain", U"plain"},
      {U"<b>bold</b>", U"bold"},
      {U"<B>bold</B>", U"bold"},
      {U"<color=red>r</color>", U"r"},
      {U"<COLOR=#FF0000>r</COLOR>", U"r"},
      {U"<Color=\"Red\">r</cOlOr>", U"r"},
      {U"<size=30>s</size>", U"s"},
      {U"<b><i>x</i></b>", U"x"},
      // Shown literally: unclosed, stray closing, unknown, malformed values.
      {U"<b>open", U"<b>open"},
      {U"<color=red>open", U"<color=red>open"},
      {U"stray</b>", U"stray</b>"},
      {U"<u>x</u>", U"<u>x</u>"},
      {U"<color=nonsense>x</color>", U"<color=nonsense>x</color>"},
      {U"<color=#12345>x</color>", U"<color=#12345>x</color>"},
      {U"<size=big>x</size>", U"<size=big>x</size>"},
      {U"<size=0>x</size>", U"<size=0>x</size>"},
      {U"<b=1>x</b>", U"<b=1>x</b>"},
      {U"a < b > c", U"a < b > c"},
      {U"<<b>x</b>", U"<x"},
      // A closing tag closes its innermost opener; an opener left inside stays text.
      {U"<b><i>x</b>", U"<i>x"},
      {U"<color=\u7EA2>x</color>", U"<color=\u7EA2>x</color>"},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(ParseRichText(c.input)), c.shown);
  }
}

TEST(RichTextTest, StylesReachExactlyTheCharactersInsideTheirTags) {
  const std::vector<StyledCharacter> styled =
      ParseRichText(U"a<color=#00FF0080>b<b>c</b></color><size=20><i>d</i></size>e");
  // Must come before the indexing below: a shorter result stops the test here instead of reading
  // past the end. Indexes 0 to 4 are a, b, c, d and e.
  ASSERT_EQ(Shown(styled), U"abcde");
  EXPECT_FALSE(styled[0].color.has_value());
  ASSERT_TRUE(styled[1].color.has_value());
  // The digits 00 FF 00 80 give 0, 255, 0 and 128, the last pair being alpha.
  EXPECT_EQ(*styled[1].color, (Color32{0, 255, 0, 128}));
  EXPECT_FALSE(styled[1].bold);
  EXPECT_TRUE(styled[2].bold);
  // c lies in the bold pair inside the colour pair, so it must carry both styles.
  EXPECT_EQ(styled[2].color, styled[1].color);
  EXPECT_FALSE(styled[3].color.has_value());
  EXPECT_TRUE(styled[3].italic);
  EXPECT_EQ(styled[3].size, 20);
  EXPECT_FALSE(styled[4].italic);
  EXPECT_EQ(styled[4].size, 0);
}

TEST(RichTextTest, InnerColourWinsAndTheOuterReturnsAfterIt) {
  const std::vector<StyledCharacter> styled = ParseRichText(U"<color=red>a<color=blue>b</color>c</color>");
  ASSERT_EQ(Shown(styled), U"abc");
  EXPECT_EQ(*styled[0].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(*styled[1].color, (Color32{0, 0, 255, 255}));
  // c follows the inner closing tag, so the parser has to return to the enclosing red, not to no
  // colour.
  EXPECT_EQ(*styled[2].color, (Color32{255, 0, 0, 255}));
}

TEST(RichTextTest, ColourValues) {
  const struct {
    const char* value;
    std::optional<Color32> expected;
  } cases[] = {
      {"#FF8800", Color32{255, 136, 0, 255}},
      {"#ff880040", Color32{255, 136, 0, 64}},
      {"red", Color32{255, 0, 0, 255}},
      {"RED", Color32{255, 0, 0, 255}},
      {"Orange", Color32{255, 165, 0, 255}},
      {"grey", Color32{128, 128, 128, 255}},
      {"'lime'", Color32{0, 255, 0, 255}},
      {"#FF88", std::nullopt},
      {"#GG0000", std::nullopt},
      {"FF0000", std::nullopt},
      {"reddish", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // Streaming the value names the failing row, which the comparison alone would not show.
    EXPECT_EQ(ParseRichTextColor(c.value), c.expected) << c.value;
  }
}

TEST(RichTextTest, PlainCharactersKeepTagsAsText) {
  EXPECT_EQ(Shown(PlainCharacters(U"<b>x</b>")), U"<b>x</b>");
}

}  // namespace
}  // namespace Engine
