/*
 * Checks counting, cutting, joining and decoding, mostly around one character beyond U+FFFF, where
 * bytes, code points and UTF-16 units all differ in number. The constants hold that character
 * whole and as its two halves, so the result of a cut or a join can be compared byte for byte.
 */
#include "foundation/json/utf16.h"

#include <gtest/gtest.h>

namespace TavPlugin::Data::Json {
namespace {

constexpr const char* kGrin = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
constexpr const char* kGrinHigh = "\xED\xA0\xBD";  // its lone high surrogate D83D
constexpr const char* kGrinLow = "\xED\xB8\x80";   // its lone low surrogate DE00

TEST(Utf16, LengthCountsCodeUnits) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  // A three-byte and a two-byte character count one unit each.
  EXPECT_EQ(Utf16Length("\xE4\xB8\xAD\xC3\xA9"), 2u);
  EXPECT_EQ(Utf16Length(std::string("a") + kGrin), 3u);
  EXPECT_EQ(Utf16Length(kGrinHigh), 1u);
  EXPECT_EQ(Utf16Length("\xFF\xFE"), 2u);  // foreign bytes count one each
}

struct SubstringCase {
  std::size_t start;
  std::size_t length;
  std::string expected;
};

class Utf16Sub : public testing::TestWithParam<SubstringCase> {};

TEST_P(Utf16Sub, CutsByCodeUnits) {
  const std::string text = std::string("a") + kGrin + "b\xE4\xB8\xAD";  // a, D83D DE00, b, U+4E2D
  EXPECT_EQ(Utf16Substring(text, GetParam().start, GetParam().length), GetParam().expected);
}

// {0, 2} and {2, 2} cut the character in half from either side. {3, 99} runs past the five units
// and {9, 1} starts past them; both are clamped.
INSTANTIATE_TEST_SUITE_P(Ranges, Utf16Sub,
                         testing::Values(SubstringCase{0, 1, "a"}, SubstringCase{1, 2, kGrin},
                                         SubstringCase{0, 2, std::string("a") + kGrinHigh},
                                         SubstringCase{2, 2, std::string(kGrinLow) + "b"},
                                         SubstringCase{3, 99, "b\xE4\xB8\xAD"}, SubstringCase{9, 1, ""},
                                         SubstringCase{1, 0, ""}));

TEST(Utf16, SubstringToTheEnd) {
  EXPECT_EQ(Utf16Substring("hello", 2), "llo");
}

TEST(Utf16, LowSurrogateAfterHighJoinsIntoOneCharacter) {
  std::string text;
  AppendUtf16Unit(text, 0xD83D);
  EXPECT_EQ(text, kGrinHigh);
  // The join replaces the three bytes already written with four.
  AppendUtf16Unit(text, 0xDE00);
  EXPECT_EQ(text, kGrin);
  // The text now ends in 9F 98 80, so no high half is found.
  AppendUtf16Unit(text, 0xDE00);  // a low half with nothing to join stays alone
  EXPECT_EQ(text, std::string(kGrin) + kGrinLow);
}

TEST(Utf16, DecodeReadsSurrogateFormsAndReplacesForeignBytes) {
  const std::string text = std::string(kGrinHigh) + "\xC0\xAF" + kGrin;
  // The calls share the position, which goes 0, 3, 4, 5, 9.
  std::size_t position = 0;
  EXPECT_EQ(DecodeUtf8(text, position), U'\xD83D');
  EXPECT_EQ(DecodeUtf8(text, position), U'\xFFFD');  // an overlong form is not UTF-8
  EXPECT_EQ(DecodeUtf8(text, position), U'\xFFFD');
  EXPECT_EQ(DecodeUtf8(text, position), U'\x1F600');
  EXPECT_EQ(position, text.size());
}

}  // namespace
}  // namespace TavPlugin::Data::Json
