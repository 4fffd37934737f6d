/*
 * Feeds DecodeUtf8 a table of valid and broken byte sequences, checking both the code points and
 * whether a warning was logged, then round-trips text through EncodeUtf8.
 */
#include "engine/ui/text_utf8.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace Engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
  bool logs;
};

TEST(TextUtf8Test, DecodesValidTextAndReplacesEachBrokenSequenceOnce) {
  // Some literals are split because a hex escape would swallow a following letter such as b. C0
  // cannot lead a sequence, so C0 AF gives two replacements; E0 announces three bytes, so E0 80 AF
  // gives one.
  const DecodeCase cases[] = {
      {"ascii", "Hi!", U"Hi!", false},
      {"two-byte", "\xC3\xA9", U"\u00E9", false},
      {"three-byte chinese", "\xE4\xBD\xA0\xE5\xA5\xBD", U"\u4F60\u597D", false},
      {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600", false},
      {"stray continuation",
       "a\x80"
       "b",
       U"a\uFFFDb", true},
      {"truncated at end", "a\xE4\xBD", U"a\uFFFD", true},
      {"truncated before ascii",
       "\xE4\xBD"
       "b",
       U"\uFFFDb", true},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", true},
      {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD", true},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD", true},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD", true},
      {"invalid lead byte",
       "\xFF"
       "a",
       U"\uFFFDa", true},
  };
  for (const DecodeCase& c : cases) {
    // A fresh capture per case keeps one case's warning from counting for the next.
    LogCapture log;
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
    EXPECT_EQ(log.Contains("invalid UTF-8"), c.logs) << c.name;
  }
}

TEST(TextUtf8Test, EncodingRoundTripsEveryPlane) {
  const std::u32string text = U"a\u00E9\u4F60\U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(U"\u4F60"), "\xE4\xBD\xA0");
}

}  // namespace
}  // namespace Engine
