/*
 * Lays out short texts and checks the lines, quads, colours and sizes that come back. A test
 * builds settings around a rect, passes them to Populate with the text, and reads the result from
 * the same generator. Expected widths and line heights are measured from the font the layout
 * itself uses, so they follow its real metrics instead of being written down as numbers. That font
 * is one instance shared by the tests, and with it one glyph atlas. Positions have y pointing up,
 * and one unit is one pixel unless a test sets pixelsPerUnit.
 */
#include "engine/ui/text_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_line_breaking.h"
#include "engine/ui/text_utf8.h"

namespace Engine {
namespace {

// The default font's pair: Droid Sans Fallback for CJK, DejaVu Sans for Latin.
Font& TestFont() {
  // The lambda runs on the first call only, so the font files are read once per test process and
  // later calls return the same object.
  static std::unique_ptr<Font> font = [] {
    auto made = Font::FromFile("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
    // The fallback can only be attached to a font that loaded, so a failed load passes through as
    // null and is reported below.
    if (made) made->AddFallbackFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return made;
  }();
  if (!font) ADD_FAILURE() << "scripts/install-deps installs the fonts";
  return *font;
}

// Settings not named here keep their defaults, and tests rely on several of them: lines wrap at
// the rect's width, lines that do not fit its height are dropped, and rich text is on.
TextGenerationSettings Settings(Rect rect, int size = 20) {
  TextGenerationSettings settings;
  settings.font = &TestFont();
  settings.fontSize = size;
  settings.rect = rect;
  return settings;
}

// The displayed text of each laid-out line, trailing spaces dropped.
std::vector<std::u32string> LineTexts(const TextGenerator& generator, std::u32string_view shown) {
  std::vector<std::u32string> out;
  for (const TextLineInfo& line : generator.Lines()) {
    // firstCharacter and characterCount count code points of the displayed text, so shown has to
    // be that same text. With markup in the string the offsets would not match, which is why
    // callers pass texts without tags.
    std::u32string text(shown.substr(static_cast<std::size_t>(line.firstCharacter),
                                     static_cast<std::size_t>(line.characterCount)));
    // Spaces at a wrap stay on the line they follow, so "alpha beta gamma" wrapped after beta
    // yields "alpha beta " before this trim.
    while (!text.empty() && IsTextSpace(text.back()))
      text.pop_back();
    out.push_back(text);
  }
  return out;
}

// The plain sum of the glyph advances in the normal style. Rects are sized from it, so it has to
// agree with how the layout measures a line at the same size.
float Advance(std::u32string_view text, int size = 20) {
  float width = 0.0f;
  for (char32_t code : text)
    width += TestFont().Advance(code, size, FontStyle::Normal);
  return width;
}

// The settings are otherwise usable, which leaves the null font as the only reason for Populate to
// return false.
TEST(TextGeneratorTest, WithoutAFontNothingIsLaidOut) {
  TextGenerator generator;
  TextGenerationSettings settings = Settings({0, 0, 100, 100});
  settings.font = nullptr;
  EXPECT_FALSE(generator.Populate(std::string_view("abc"), settings));
  EXPECT_EQ(generator.QuadCount(), 0);
  EXPECT_TRUE(generator.Lines().empty());
}

TEST(TextGeneratorTest, OneQuadPerVisibleGlyphAndNoneForBlanksOrBreaks) {
  const struct {
    const char* text;
    int quads;
  } cases[] = {
      {"abc", 3},
      {"a b", 2},
      {"a\nb", 2},
      {"a\r\nb", 2},
      {"  ", 0},
      {"", 0},
      {"a\tb", 2},
      {"你好", 2},
      {"你 好\n世界", 4},
      {"<b>x</b>", 1},
      {"<color=red>x</color>", 1},
  };
  // One generator serves all the cases, so a Populate that kept quads from the text before it
  // would fail: "a b" must give 2 after "abc" gave 3.
  TextGenerator generator;
  TextGenerationSettings settings = Settings({0, 0, 400, 400});
  for (const auto& c : cases) {
    ASSERT_TRUE(generator.Populate(std::string_view(c.text), settings));
    EXPECT_EQ(generator.QuadCount(), c.quads) << c.text;
    EXPECT_EQ(generator.Vertices().size(), static_cast<std::size_t>(c.quads) * 4) << c.text;
  }
}

TEST(TextGeneratorTest, QuadsAreCornersInOrderWithTheirAtlasCoordinates) {
  TextGenerator generator;
  ASSERT_TRUE(generator.Populate(std::string_view("H"), Settings({0, 0, 200, 100}, 40)));
  ASSERT_EQ(generator.QuadCount(), 1);
  const auto& v = generator.Vertices();
  // Asks for the same character, size and style that Populate laid out, so the atlas coordinates
  // compared below belong to the same glyph image.
  const auto glyph = TestFont().GetCharacterInfo(U'H', 40, FontStyle::Normal);
  ASSERT_TRUE(glyph.has_value());
  // bottom-left, top-left, top-right, bottom-right
  EXPECT_LT(v[0].position.y, v[1].position.y);
  EXPECT_EQ(v[0].position.x, v[1].position.x);
  EXPECT_EQ(v[1].position.y, v[2].position.y);
  EXPECT_LT(v[1].position.x, v[2].position.x);
  EXPECT_EQ(v[3].position.x, v[2].position.x);
  EXPECT_EQ(v[3].position.y, v[0].position.y);
  // uvMin sits at the bottom-left corner and uvMax at the top-right, so the second texture
  // coordinate grows upwards together with y.
  EXPECT_EQ(v[0].uv0, glyph->uvMin);
  EXPECT_EQ(v[2].uv0, glyph->uvMax);
  EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, glyph->maxX - glyph->minX);
  EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, glyph->maxY - glyph->minY);
}

TEST(TextGeneratorTest, AlignmentPlacesTheLineInTheRect) {
  // Centred on the origin: x runs from -100 to 100 and y from -50 to 50. Centred text therefore
  // starts at -width / 2, and a line in the middle has its top at half a line height. A line at
  // the bottom has its top one line height above -50.
  const Rect rect{-100.0f, -50.0f, 200.0f, 100.0f};
  TextGenerator generator;
  const float width = Advance(U"Hi");
  const FontLineMetrics metrics = TestFont().LineMetrics(20);
  const struct {
    TextAnchor anchor;
    float x;    // pen start
    float top;  // the line box's top, where the ascender reaches
  } cases[] = {
      {TextAnchor::UpperLeft, -100.0f, 50.0f},
      {TextAnchor::UpperCenter, -width / 2, 50.0f},
      {TextAnchor::UpperRight, 100.0f - width, 50.0f},
      {TextAnchor::MiddleLeft, -100.0f, metrics.lineHeight / 2},
      {TextAnchor::MiddleCenter, -width / 2, metrics.lineHeight / 2},
      {TextAnchor::MiddleRight, 100.0f - width, metrics.lineHeight / 2},
      {TextAnchor::LowerLeft, -100.0f, -50.0f + metrics.lineHeight},
      {TextAnchor::LowerCenter, -width / 2, -50.0f + metrics.lineHeight},
      {TextAnchor::LowerRight, 100.0f - width, -50.0f + metrics.lineHeight},
  };
  for (const auto& c : cases) {
    TextGenerationSettings settings = Settings(rect);
    settings.alignment = c.anchor;
    ASSERT_TRUE(generator.Populate(std::string_view("Hi"), settings));
    ASSERT_EQ(generator.Lines().size(), 1u);
    const TextLineInfo& line = generator.Lines()[0];
    const int anchor = static_cast<int>(c.anchor);
    // Line starts and baselines snap to whole pixels, so up to half a pixel off.
    EXPECT_NEAR(line.x, c.x, 0.51f) << anchor;
    EXPECT_NEAR(line.top, c.top, 0.51f) << anchor;
    // Only the position is snapped. The width stays the exact sum of the advances.
    EXPECT_FLOAT_EQ(line.width, width) << anchor;
    EXPECT_EQ(line.x, std::round(line.x)) << anchor;
  }
}

TEST(TextGeneratorTest, LatinWrapsAtSpacesKeepingWordsWhole) {
  const std::u32string text = U"alpha beta gamma delta epsilon";
  TextGenerator generator;
  // Just wide enough for the wider of the two expected lines. The assertions after it confirm that
  // a third word does not fit on either line, since the expected wrapping depends on that.
  const float maxWidth = std::max(Advance(U"alpha beta"), Advance(U"gamma delta")) + 1.0f;
  ASSERT_GT(Advance(U"alpha beta gamma"), maxWidth);
  ASSERT_GT(Advance(U"gamma delta epsilon"), maxWidth);
  ASSERT_TRUE(generator.Populate(text, Settings({0, 0, maxWidth, 400})));
  const std::vector<std::u32string> expected{U"alpha beta", U"gamma delta", U"epsilon"};
  EXPECT_EQ(LineTexts(generator, text), expected);
  // Both wrapped lines are followed by a space in the text, and the wider one has a single unit to
  // spare. A width that counted the trailing space would exceed the limit here.
  for (const TextLineInfo& line : generator.Lines())
    EXPECT_LE(line.width, maxWidth);
}

// With no space to wrap at, the word is cut after the last character that fits. The second line
// ends after h because "efgh" fits in the width of "abcd" and a following i does not, so the
// expected lines depend on this font's advances.
TEST(TextGeneratorTest, AWordWiderThanTheRectBreaksWhereItMust) {
  const std::u32string text = U"abcdefghij";
  TextGenerator generator;
  ASSERT_TRUE(generator.Populate(text, Settings({0, 0, Advance(U"abcd") + 0.5f, 400})));
  const std::vector<std::u32string> expected{U"abcd", U"efgh", U"ij"};
  EXPECT_EQ(LineTexts(generator, text), expected);
}

// Ten characters at three to a line give 3, 3, 3 and 1. The extra unit of width absorbs rounding
// and is far too small to admit a fourth character.
TEST(TextGeneratorTest, ChineseWrapsBetweenAnyCharacters) {
  const std::u32string text = U"一二三四五六七八九十";
  TextGenerator generator;
  ASSERT_TRUE(generator.Populate(text, Settings({0, 0, Advance(U"一二三") + 1.0f, 400})));
  const std::vector<std::u32string> expected{U"一二三", U"四五六", U"七八九", U"十"};
  EXPECT_EQ(LineTexts(generator, text), expected);
}

// Each rect holds three full-width characters. In the first case 一二三 fits, but CanBreakBetween
// refuses the place before the comma, so the wrap moves back to between 二 and 三. The second line
// is then 三，四 and 五 is left over. In the last case 一二「 would fit too, but no break is allowed
// after the opening bracket, so it moves down with 三.
TEST(TextGeneratorTest, ClosingPunctuationNeverStartsALine) {
  const struct {
    std::u32string text;
    std::vector<std::u32string> lines;
  } cases[] = {
      // The comma would start line two; the character before it goes down with it.
      {U"一二三，四五", {U"一二", U"三，四", U"五"}},
      {U"一二三。", {U"一二", U"三。"}},
      // Opening punctuation stays with what follows.
      {U"一二「三」", {U"一二", U"「三」"}},
  };
  TextGenerator generator;
  for (const auto& c : cases) {
    ASSERT_TRUE(generator.Populate(c.text, Settings({0, 0, Advance(U"一二三") + 1.0f, 400})));
    EXPECT_EQ(LineTexts(generator, c.text), c.lines) << EncodeUtf8(c.text);
  }
}

// The line could also wrap after either space, but the last allowed place that fits wins. That is
// between 关 and 卡, where both sides are CJK characters.
TEST(TextGeneratorTest, MixedLatinAndChineseWrapAtTheirOwnPlaces) {
  const std::u32string text = U"Level 5 关卡开始";
  TextGenerator generator;
  ASSERT_TRUE(generator.Populate(text, Settings({0, 0, Advance(U"Level 5 关") + 1.0f, 400})));
  const std::vector<std::u32string> expected{U"Level 5 关", U"卡开始"};
  EXPECT_EQ(LineTexts(generator, text), expected);
}

// Only CR followed directly by LF counts as one break. In "a\n\rb" the order is reversed, so they
// are two breaks and give three lines. A break at the very end opens an empty last line, which is
// why "a\r\n" and "\r\n" both give 2.
TEST(TextGeneratorTest, EveryKindOfLineBreakCountsOnce) {
  const struct {
    const char* text;
    std::size_t lines;
  } cases[] = {
      {"a", 1},      {"a\nb", 2},  {"a\r\nb", 2}, {"a\rb", 2},   {"a\r\n\r\nb", 3},
      {"a\n\rb", 3}, {"a\r\n", 2}, {"\r\n", 2},   {"a\n\nb", 3},
  };
  TextGenerator generator;
  TextGenerationSettings settings = Settings({0, 0, 400, 400});
  for (const auto& c : cases) {
    ASSERT_TRUE(generator.Populate(std::string_view(c.text), settings));
    EXPECT_EQ(generator.Lines().size(), c.lines) << c.text;
  }
  // CR LF and LF give the same layout.
  ASSERT_TRUE(generator.Populate(std::string_view("ab\r\ncd"), settings));
  // Held by value, so the next Populate, which refills the same generator, cannot change what it
  // is compared with.
  const std::vector<UIVertex> crlf = generator.Vertices();
  ASSERT_TRUE(generator.Populate(std::string_view("ab\ncd"), settings));
  EXPECT_EQ(generator.Vertices(), crlf);
}

TEST(TextGeneratorTest, LinesStepDownByLineHeightTimesSpacing) {
  TextGenerator generator;
  const float lineHeight = TestFont().LineMetrics(20).lineHeight;
  for (float spacing : {1.0f, 1.5f, 2.0f}) {
    TextGenerationSettings settings = Settings({0, 0, 400, 400});
    settings.lineSpacing = spacing;
    ASSERT_TRUE(generator.Populate(std::string_view("a\nb\nc"), settings));
    ASSERT_EQ(generator.Lines().size(), 3u);
    // The first and third baselines are two steps apart, for example three line heights at spacing
    // 1.5. Each baseline may be rounded by up to half a pixel, so their distance may be off by
    // one.
    EXPECT_NEAR(generator.Lines()[0].baseline - generator.Lines()[2].baseline, 2 * lineHeight * spacing,
                1.01f)
        << spacing;
  }
}

TEST(TextGeneratorTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
  const float lineHeight = TestFont().LineMetrics(20).lineHeight;
  // Room for two lines and one spare unit, well short of a third. The three lines hold one glyph
  // each, so the quad count shows that a dropped line loses its quads too.
  const Rect twoLines{0, 0, 400, lineHeight * 2 + 1};
  TextGenerator generator;
  TextGenerationSettings settings = Settings(twoLines);
  ASSERT_TRUE(generator.Populate(std::string_view("a\nb\nc"), settings));
  EXPECT_EQ(generator.Lines().size(), 2u);
  EXPECT_EQ(generator.QuadCount(), 2);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  ASSERT_TRUE(generator.Populate(std::string_view("a\nb\nc"), settings));
  EXPECT_EQ(generator.Lines().size(), 3u);
  EXPECT_EQ(generator.QuadCount(), 3);
}

TEST(TextGeneratorTest, HorizontalOverflowKeepsALongLineWhole) {
  TextGenerator generator;
  // The rect is 30 wide and the text is wider, so under the default wrapping it would break at its
  // spaces. The reported width is the real one and is not cut to the rect.
  TextGenerationSettings settings = Settings({0, 0, 30, 400});
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  ASSERT_TRUE(generator.Populate(std::string_view("one two three"), settings));
  ASSERT_EQ(generator.Lines().size(), 1u);
  EXPECT_GT(generator.Lines()[0].width, 30.0f);
}

// Checks the chosen size against the definition of best fit: it fits and the next size up does
// not. The expected size is worked out with the preferred-size functions at a fixed font size, so
// no font-dependent numbers are written here.
TEST(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
  const std::u32string text = U"Best fit picks a size 最佳";
  const struct {
    Rect rect;
    HorizontalWrapMode wrap;
  } cases[] = {
      {{0, 0, 300, 60}, HorizontalWrapMode::Wrap},
      {{0, 0, 120, 200}, HorizontalWrapMode::Wrap},
      {{0, 0, 300, 300}, HorizontalWrapMode::Overflow},
      {{0, 0, 80, 30}, HorizontalWrapMode::Wrap},
  };
  TextGenerator generator;
  for (const auto& c : cases) {
    TextGenerationSettings settings = Settings(c.rect);
    settings.horizontalOverflow = c.wrap;
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 8;
    settings.resizeTextMaxSize = 60;
    ASSERT_TRUE(generator.Populate(text, settings));
    const int chosen = generator.FontSizeUsedForBestFit();
    // With wrapping on, the rect's width already limits each line, so only the height can be
    // exceeded. With horizontal overflow the width has to be checked as well. The 0.01 allows for
    // floating-point error in the sums.
    const auto fits = [&](int size) {
      TextGenerationSettings plain = settings;
      // Best fit is switched off in the copy so that the text is measured at exactly the size
      // asked for.
      plain.resizeTextForBestFit = false;
      plain.fontSize = size;
      return TextGenerator::PreferredHeight(text, plain) <= c.rect.height + 0.01f &&
             (c.wrap == HorizontalWrapMode::Wrap ||
              TextGenerator::PreferredWidth(text, plain) <= c.rect.width + 0.01f);
    };
    EXPECT_TRUE(fits(chosen)) << c.rect.width << "x" << c.rect.height << " at " << chosen;
    // At the maximum of 60 a larger size might still fit but may not be chosen, so there is
    // nothing to check above it.
    if (chosen < 60) {
      EXPECT_FALSE(fits(chosen + 1)) << c.rect.width << "x" << c.rect.height << " at " << chosen;
    }
    EXPECT_FALSE(generator.Lines().empty());
  }
}

TEST(TextGeneratorTest, BestFitFallsBackToTheMinimumWhenNothingFits) {
  TextGenerator generator;
  // Even one line at the minimum size of 12 is taller than 5 units. Populate still succeeds and
  // reports the minimum instead of going below it.
  TextGenerationSettings settings = Settings({0, 0, 10, 5});
  settings.resizeTextForBestFit = true;
  settings.resizeTextMinSize = 12;
  settings.resizeTextMaxSize = 30;
  ASSERT_TRUE(generator.Populate(std::string_view("too long to ever fit"), settings));
  EXPECT_EQ(generator.FontSizeUsedForBestFit(), 12);
}

// Tag names and colour names match in any case. The four glyphs are R, W, B and g: W stands
// outside the tags and keeps the text's white, and the last tag's eight digits carry an alpha of
// hex 80, which is 128.
TEST(TextGeneratorTest, ColourTagsInAnyCaseColourTheirGlyphsOnly) {
  TextGenerator generator;
  TextGenerationSettings settings = Settings({0, 0, 400, 100});
  settings.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  ASSERT_TRUE(generator.Populate(
      std::string_view("<color=#FF0000>R</color>W<COLOR=BLUE>B</COLOR><Color=#00FF0080>g</Color>"),
      settings));
  ASSERT_EQ(generator.QuadCount(), 4) << "tags draw nothing";
  const Color32 expected[] = {{255, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 255, 255}, {0, 255, 0, 128}};
  for (int quad = 0; quad < 4; ++quad) {
    // A glyph has one flat colour, so all four corners of its quad must carry it.
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_EQ(generator.Vertices()[static_cast<std::size_t>(quad * 4 + corner)].color, expected[quad])
          << quad;
    }
  }
}

TEST(TextGeneratorTest, ATagColourFadesWithTheTextsAlpha) {
  TextGenerator generator;
  TextGenerationSettings settings = Settings({0, 0, 400, 100});
  settings.color = Color{1.0f, 1.0f, 1.0f, 0.5f};
  ASSERT_TRUE(generator.Populate(std::string_view("<color=red>R</color>"), settings));
  ASSERT_EQ(generator.QuadCount(), 1);
  // The tag's red is opaque, so the text's alpha decides: 255 times 0.5 is 127.5, which rounds to
  // 128.
  EXPECT_EQ(generator.Vertices()[0].color, (Color32{255, 0, 0, 128}));
}

// Each character of a rejected tag becomes a quad: "<b>bold" gives 3 + 4 = 7 and "<color=red>x"
// gives 11 + 1 = 12. When an opening tag has an unknown colour, its closing tag shows as well: 12
// + 1 + 8 = 21. The rect is wide enough to keep each text on one line, so truncation cannot lower
// the counts.
TEST(TextGeneratorTest, MalformedOrUnclosedTagsShowAsText) {
  const struct {
    const char* text;
    int quads;
  } cases[] = {
      {"<b>bold", 7}, {"<color=red>x", 12}, {"x</color>", 9}, {"<u>x</u>", 8}, {"<color=nope>x</color>", 21},
  };
  TextGenerator generator;
  for (const auto& c : cases) {
    ASSERT_TRUE(generator.Populate(std::string_view(c.text), Settings({0, 0, 800, 100})));
    EXPECT_EQ(generator.QuadCount(), c.quads) << c.text;
  }
  TextGenerationSettings plain = Settings({0, 0, 800, 100});
  plain.richText = false;
  ASSERT_TRUE(generator.Populate(std::string_view("<b>x</b>"), plain));
  EXPECT_EQ(generator.QuadCount(), 8) << "rich text off: tags are text";
}

TEST(TextGeneratorTest, SizeAndBoldTagsChangeTheirGlyphs) {
  TextGenerator generator;
  ASSERT_TRUE(generator.Populate(std::string_view("HHHH"), Settings({0, 0, 400, 100})));
  const float normalWidth = generator.Lines()[0].width;
  ASSERT_TRUE(generator.Populate(std::string_view("<b>HHHH</b>"), Settings({0, 0, 400, 100})));
  // More than 2 units over four glyphs, so each bold H has to advance over half a unit further
  // than a normal one.
  EXPECT_GT(generator.Lines()[0].width, normalWidth + 2.0f) << "bold is wider";

  ASSERT_TRUE(generator.Populate(std::string_view("H<size=40>H</size><i>H</i>"), Settings({0, 0, 400, 100})));
  ASSERT_EQ(generator.QuadCount(), 3);
  const auto& v = generator.Vertices();
  // Corner 1 is the top-left and corner 0 the bottom-left, so their difference in y is the quad's
  // height. The width below uses corner 2, the top-right, in the same way.
  const auto height = [&](int quad) {
    return v[static_cast<std::size_t>(quad * 4 + 1)].position.y -
           v[static_cast<std::size_t>(quad * 4)].position.y;
  };
  const auto width = [&](int quad) {
    return v[static_cast<std::size_t>(quad * 4 + 2)].position.x -
           v[static_cast<std::size_t>(quad * 4)].position.x;
  };
  // Size 40 is twice the default 20. The tolerance covers glyph boxes that are rounded to whole
  // pixels.
  EXPECT_NEAR(height(1), 2 * height(0), 2.0f);
  EXPECT_GT(width(2), width(0)) << "the slant widens the glyph";
  // All three share one baseline: the bottoms of H line up.
  EXPECT_NEAR(v[0].position.y, v[4].position.y, 1.0f);
  EXPECT_NEAR(v[0].position.y, v[8].position.y, 1.0f);
}

TEST(TextGeneratorTest, InvalidUtf8ShowsReplacementsAndIsLogged) {
  // Has to exist before Populate runs, because the message is logged while the text is decoded.
  LogCapture log;
  TextGenerator generator;
  // The literal is split because a hex escape takes in every hex digit that follows, and b is one.
  // The byte FF never occurs in valid UTF-8, so it becomes one replacement character between a and
  // b, three in all.
  ASSERT_TRUE(generator.Populate(std::string_view("a\xFF"
                                                  "b"),
                                 Settings({0, 0, 400, 100})));
  EXPECT_EQ(generator.CharacterCount(), 3);
  EXPECT_TRUE(log.Contains("invalid UTF-8"));
}

TEST(TextGeneratorTest, PreferredSizes) {
  TextGenerationSettings settings = Settings({0, 0, 50, 50});
  // The preferred width is that of the widest line, so the shorter "ab" above it makes no
  // difference.
  EXPECT_FLOAT_EQ(TextGenerator::PreferredWidth(U"ab\nabcd", settings),
                  TextGenerator::PreferredWidth(U"abcd", settings));
  EXPECT_NEAR(TextGenerator::PreferredWidth(U"abcd", settings), Advance(U"abcd"), 1.0f);
  // An empty text asks for no height at all, not for one empty line.
  EXPECT_EQ(TextGenerator::PreferredHeight(U"", settings), 0.0f);
  const float one = TextGenerator::PreferredHeight(U"a", settings);
  EXPECT_NEAR(one, TestFont().LineMetrics(20).lineHeight, 0.01f);
  EXPECT_NEAR(TextGenerator::PreferredHeight(U"a\nb", settings), 2 * one, 0.01f);
  // Wrapped at the rect's width: more lines, more height.
  EXPECT_GT(TextGenerator::PreferredHeight(U"one two three four", settings), 2 * one);
}

// With pixelsPerUnit at 2, glyphs of size 20 are rasterised at 40 pixels and their positions are
// scaled back to units. Sizes on the canvas agree to within a unit of rounding, while the atlas
// area of a glyph is twice as tall.
TEST(TextGeneratorTest, ScaledCanvasesRasteriseLargerButLayOutTheSame) {
  TextGenerator normal;
  TextGenerator scaled;
  TextGenerationSettings settings = Settings({0, 0, 400, 100});
  ASSERT_TRUE(normal.Populate(std::string_view("Hg"), settings));
  settings.pixelsPerUnit = 2.0f;
  ASSERT_TRUE(scaled.Populate(std::string_view("Hg"), settings));
  ASSERT_EQ(scaled.QuadCount(), 2);
  EXPECT_NEAR(scaled.Lines()[0].width, normal.Lines()[0].width, 1.0f);
  // Corners 0 and 2 are opposite, so their difference in y gives a quad's height, and in uv0 its
  // share of the atlas. Multiplying that share by the texture's height turns it into pixels.
  const auto& n = normal.Vertices();
  const auto& s = scaled.Vertices();
  EXPECT_NEAR(s[2].position.y - s[0].position.y, n[2].position.y - n[0].position.y, 1.0f);
  // Twice the pixels in the atlas.
  EXPECT_NEAR((s[2].uv0.y - s[0].uv0.y) * static_cast<float>(TestFont().Texture()->Height()),
              2 * (n[2].uv0.y - n[0].uv0.y) * static_cast<float>(TestFont().Texture()->Height()), 2.0f);
}

}  // namespace
}  // namespace Engine
