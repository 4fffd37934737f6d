/*
 * Runs Font against real font files on disk: loading, fallback faces, cached glyph metrics,
 * synthesised styles, and an atlas that grows, starts over or is too small. Tests that need their
 * own font mostly get it from MakeFont, with tiny AtlasLimits where the atlas has to run out of
 * room. The default font's files and the TextureRebuilt event are static on Font, so tests that
 * touch them set or unhook them again at the end. A LogCapture has to exist before the call whose
 * message is checked.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace Engine {
namespace {

// The tests rely on how these two differ: the first has Chinese but no Latin letters, and the
// second supplies the Latin ones. Both paths are absolute, so the fonts must be installed on the
// machine.
const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const std::filesystem::path kLatinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The file is read on the first call only, and each caller gets its own copy. A failed read is not
// retried; MakeFont then reports it as a null font.
std::string FontBytes() {
  static const std::string bytes = ReadWholeFile(kFontFile, "[test]").value_or("");
  return bytes;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. A null font can
// therefore come back, and callers have to ASSERT on it before using it.
std::unique_ptr<Font> MakeFont(AtlasLimits limits = {}) {
  std::unique_ptr<Font> font = Font::FromBytes(FontBytes(), "Droid", limits);
  EXPECT_NE(font, nullptr) << "scripts/install-deps installs fonts-droid-fallback";
  if (font) {
    EXPECT_TRUE(font->AddFallbackFile(kLatinFile)) << "and fonts-dejavu-core";
  }
  return font;
}

TEST(FontTest, BadFontInputIsLoggedAndGivesNoFont) {
  LogCapture log;
  EXPECT_EQ(Font::FromFile("/nonexistent/font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains("missing or unreadable"));
  // Leaves only the second failure's lines for the next check.
  log.Clear();
  EXPECT_EQ(Font::FromBytes("certainly not a font", "junk.ttf"), nullptr);
  // The text comes from FontFace::Open, which puts the name passed here into its message.
  EXPECT_TRUE(log.Contains("'junk.ttf' is not a font"));
}

TEST(FontTest, TheDefaultFontCoversLatinAndChinese) {
  Font::SetDefaultFontFile(kFontFile);
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  // Mixes letters, digits, two Chinese characters and the fullwidth comma. The first face has no
  // Latin letters, so those have to come from the default fallback files.
  for (char32_t code : std::u32string_view(U"Az09\u4F60\u597D\uFF0C")) {
    EXPECT_TRUE(font->HasCharacter(code)) << static_cast<unsigned>(code);
  }
  Font::SetDefaultFontFile({});
}

TEST(FontTest, FallbackFacesSupplyWhatTheFirstLacks) {
  auto droidOnly = Font::FromBytes(FontBytes(), "Droid");
  ASSERT_NE(droidOnly, nullptr);
  // The CJK font has no Latin letters at all: without a fallback Latin text shows boxes.
  EXPECT_FALSE(droidOnly->HasCharacter(U'A'));
  EXPECT_TRUE(droidOnly->HasCharacter(U'\u4F60'));
  ASSERT_TRUE(droidOnly->AddFallbackFile(kLatinFile));
  EXPECT_TRUE(droidOnly->HasCharacter(U'A'));
  // The leading face counts as well: one plus one fallback.
  EXPECT_EQ(droidOnly->FaceCount(), 2);
  EXPECT_FALSE(droidOnly->HasCharacter(U'\U000E0001')) << "a tag character no face has";
  LogCapture log;
  EXPECT_FALSE(droidOnly->AddFallbackFile("/nonexistent/fallback.ttf"));
  EXPECT_TRUE(log.Contains("fallback font file"));
}

TEST(FontTest, TheDefaultFontSkipsUnreadableFilesAndReportsWhenNoneIsLeft) {
  LogCapture log;
  Font::SetDefaultFontFile("/nonexistent/default.ttf");
  Font::SetDefaultFallbackFiles({kLatinFile});
  Font* latinOnly = Font::Default();
  ASSERT_NE(latinOnly, nullptr) << "the readable fallback leads";
  EXPECT_TRUE(latinOnly->HasCharacter(U'A'));

  Font::SetDefaultFallbackFiles({});
  EXPECT_EQ(Font::Default(), nullptr);
  // The second call is deliberate: both must return null, yet the count below allows only one
  // report between them.
  EXPECT_EQ(Font::Default(), nullptr);
  int reports = 0;
  // Each matching line adds 1, since the comparison converts to 0 or 1. The capture was opened
  // before the first Default call, so reports from the whole test are counted.
  for (const LogLine& line : log.Lines())
    reports += line.text.find("no default font") != std::string::npos;
  EXPECT_EQ(reports, 1);
  Font::SetDefaultFontFile({});
  Font::SetDefaultFallbackFiles({kLatinFile});
}

TEST(FontTest, RequestedGlyphsHaveMetricsAndCoordinatesInsideTheAtlas) {
  auto font = MakeFont();
  ASSERT_NE(font, nullptr);
  // Looking a glyph up does not rasterise it; until it is requested the answer is empty.
  EXPECT_FALSE(font->GetCharacterInfo(U'H', 32, FontStyle::Normal).has_value());
  const std::uint64_t version = font->Texture()->Version();
  font->RequestCharacters(U"H\u4F60 ", 32, FontStyle::Normal);
  EXPECT_GT(font->Texture()->Version(), version) << "new glyphs change the pixels";

  const auto h = font->GetCharacterInfo(U'H', 32, FontStyle::Normal);
  ASSERT_TRUE(h.has_value());
  EXPECT_TRUE(h->Visible());
  EXPECT_GT(h->advance, 10.0f);
  EXPECT_NEAR(h->minY, 0.0f, 1.0f) << "H sits on the baseline";
  EXPECT_GT(h->maxY, 15.0f);
  for (float uv : {h->uvMin.x, h->uvMin.y, h->uvMax.x, h->uvMax.y}) {
    EXPECT_GE(uv, 0.0f);
    EXPECT_LE(uv, 1.0f);
  }
  // The width in texture coordinates times the texture width gives texels, which must equal the
  // box in pixels. A box 20 wide in a 256-wide atlas spans 0.078125, so glyphs are drawn one texel
  // to a pixel.
  EXPECT_NEAR((h->uvMax.x - h->uvMin.x) * static_cast<float>(font->Texture()->Width()), h->maxX - h->minX,
              0.01f);

  const auto space = font->GetCharacterInfo(U' ', 32, FontStyle::Normal);
  // A space gets an entry even though it has no pixels, so an empty result means "not requested or
  // not stored", not "blank".
  ASSERT_TRUE(space.has_value());
  EXPECT_FALSE(space->Visible());
  EXPECT_GT(space->advance, 0.0f);
  // Measuring without rasterising must give the same advance as the cached glyph, or text would be
  // laid out differently from how it is drawn.
  EXPECT_FLOAT_EQ(font->Advance(U'H', 32, FontStyle::Normal), h->advance);

  const FontLineMetrics metrics = font->LineMetrics(32);
  EXPECT_GT(metrics.ascender, 0.0f);
  EXPECT_LT(metrics.descender, 0.0f);
  EXPECT_GE(metrics.lineHeight, metrics.ascender - metrics.descender);
}

TEST(FontTest, RequestingAgainAddsNothing) {
  auto font = MakeFont();
  ASSERT_NE(font, nullptr);
  font->RequestCharacters(U"abc", 20, FontStyle::Normal);
  const std::uint64_t version = font->Texture()->Version();
  const int count = font->CachedGlyphCount();
  // The same letters in another order at the same size and style are the same keys, so neither
  // pixels nor count may change.
  font->RequestCharacters(U"cab", 20, FontStyle::Normal);
  EXPECT_EQ(font->Texture()->Version(), version);
  EXPECT_EQ(font->CachedGlyphCount(), count);
}

TEST(FontTest, MissingStylesAreSynthesised) {
  auto font = MakeFont();
  ASSERT_NE(font, nullptr);
  const GlyphKey keys[] = {
      {U'H', 40, FontStyle::Normal}, {U'H', 40, FontStyle::Bold}, {U'H', 40, FontStyle::Italic}};
  font->RequestCharacters(keys);
  const auto normal = font->GetCharacterInfo(U'H', 40, FontStyle::Normal);
  const auto bold = font->GetCharacterInfo(U'H', 40, FontStyle::Bold);
  const auto italic = font->GetCharacterInfo(U'H', 40, FontStyle::Italic);
  ASSERT_TRUE(normal && bold && italic);
  // At size 40 BoldStrength gives 106 units, about 1.66 pixels of extra advance.
  EXPECT_GT(bold->advance, normal->advance);
  EXPECT_GT(bold->maxX - bold->minX, normal->maxX - normal->minX);
  // The slant widens the box but keeps the advance.
  EXPECT_GT(italic->maxX - italic->minX, normal->maxX - normal->minX + 3.0f);
  EXPECT_FLOAT_EQ(italic->advance, normal->advance);
}

TEST(FontTest, AGrowingAtlasAnnouncesTheRebuildAndKeepsGlyphsValid) {
  auto font = MakeFont({64, 1024});
  ASSERT_NE(font, nullptr);
  int rebuilt = 0;
  // The event serves all fonts, so only calls for this one are counted. The callback refers to
  // locals of this test and must be removed before they go out of scope.
  const CallbackToken token =
      Font::TextureRebuilt().Add([&](const Font& which) { rebuilt += &which == font.get(); });
  font->RequestCharacters(U"\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D\u5341", 40,
                          FontStyle::Normal);
  EXPECT_GE(rebuilt, 1);
  EXPECT_GT(font->Texture()->Width(), 64);
  // Checks the first and last characters of the request, so an early glyph must still be there
  // after the rebuild.
  for (char32_t code : std::u32string_view(U"\u4E00\u5341")) {
    EXPECT_TRUE(font->GetCharacterInfo(code, 40, FontStyle::Normal).has_value());
  }
  Font::TextureRebuilt().Remove(token);
}

TEST(FontTest, AFullAtlasStartsOverWithTheCurrentRequest) {
  auto font = MakeFont({64, 128});
  ASSERT_NE(font, nullptr);
  font->RequestCharacters(U"ABCDEFGHIJKLMNOP", 30, FontStyle::Normal);
  // Counting starts after the capital letters are in, so rebuilds made while they filled the atlas
  // do not disturb the exact count of one.
  int rebuilt = 0;
  const CallbackToken token = Font::TextureRebuilt().Add([&](const Font&) { ++rebuilt; });
  font->RequestCharacters(U"abcdefghijklmnop", 30, FontStyle::Normal);
  EXPECT_EQ(rebuilt, 1);
  for (char32_t code : std::u32string_view(U"abcdefghijklmnop")) {
    EXPECT_TRUE(font->GetCharacterInfo(code, 30, FontStyle::Normal).has_value()) << static_cast<char>(code);
  }
  EXPECT_FALSE(font->GetCharacterInfo(U'A', 30, FontStyle::Normal).has_value()) << "dropped to make room";
  Font::TextureRebuilt().Remove(token);
}

TEST(FontTest, GlyphsThatCannotFitAtAllAreLoggedNotFatal) {
  auto font = MakeFont({16, 16});
  ASSERT_NE(font, nullptr);
  LogCapture log;
  font->RequestCharacters(U"W", 100, FontStyle::Normal);
  EXPECT_TRUE(log.Contains("do not fit"));
  // The glyph stays absent after the failed request, so users of GetCharacterInfo must cope with
  // an empty result.
  EXPECT_FALSE(font->GetCharacterInfo(U'W', 100, FontStyle::Normal).has_value());
}

TEST(FontTest, SizesAreClamped) {
  EXPECT_EQ(Font::ClampSize(0), Font::kMinSize);
  EXPECT_EQ(Font::ClampSize(100000), Font::kMaxSize);
  EXPECT_EQ(Font::ClampSize(24), 24);
}

}  // namespace
}  // namespace Engine
