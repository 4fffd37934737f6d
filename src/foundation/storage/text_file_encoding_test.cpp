/*
 * Feeds hand-written byte sequences to DecodeTextFile and compares the UTF-8 that comes out. One
 * test covers the marks and byte orders, the other the input that cannot be decoded. Only the text
 * is checked here, not the repaired flag.
 */
#include "foundation/storage/text_file_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace TavPlugin {
namespace {

// Built from a list because the UTF-16 and UTF-32 cases contain zero bytes, at which a string made
// from a plain literal would end.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(DecodeTextFile, HonoursByteOrderMarks) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  const std::string kEuro = "\xe2\x82\xac";       // U+20AC
  const std::string kEmoji = "\xf0\x9f\x98\x80";  // U+1F600
  // The emoji takes a surrogate pair in UTF-16 (D83D DE00) but a single unit in UTF-32 (0001F600),
  // so both routes to a code point beyond 0xFFFF are covered.
  const Case kCases[] = {
      {"no mark", "{\"a\":1}", "{\"a\":1}"},
      {"empty", "", ""},
      {"UTF-8 mark", Bytes({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi"},
      {"UTF-8 mark only", Bytes({0xEF, 0xBB, 0xBF}), ""},
      {"UTF-16 LE", Bytes({0xFF, 0xFE, 'h', 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}), "h" + kEuro + kEmoji},
      {"UTF-16 BE", Bytes({0xFE, 0xFF, 0, 'h', 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0x00}), "h" + kEuro + kEmoji},
      {"UTF-32 LE", Bytes({0xFF, 0xFE, 0, 0, 'h', 0, 0, 0, 0x00, 0xF6, 0x01, 0}), "h" + kEmoji},
      {"UTF-32 BE", Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, 'h', 0, 0x01, 0xF6, 0x00}), "h" + kEmoji},
      {"a mark inside the text stays", Bytes({'a', 0xEF, 0xBB, 0xBF}), Bytes({'a', 0xEF, 0xBB, 0xBF})},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(DecodeTextFile(c.bytes), c.text) << c.what;
}

TEST(DecodeTextFile, WhatDoesNotDecodeBecomesTheReplacementCharacter) {
  const std::string kReplacement = "\xef\xbf\xbd";
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  // The lone high surrogate is followed by an ordinary letter, which must survive. The last case
  // is the unit 0x00110000, the first value past the Unicode range.
  const Case kCases[] = {
      {"ill-formed UTF-8", Bytes({'a', 0xFF, 'b'}), "a" + kReplacement + "b"},
      {"lone high surrogate", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'b', 0}), kReplacement + "b"},
      {"lone low surrogate", Bytes({0xFE, 0xFF, 0xDE, 0x00}), kReplacement},
      {"odd last byte", Bytes({0xFF, 0xFE, 'a', 0, 'b'}), "a" + kReplacement},
      {"beyond U+10FFFF", Bytes({0, 0, 0xFE, 0xFF, 0, 0x11, 0, 0}), kReplacement},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(DecodeTextFile(c.bytes), c.text) << c.what;
}

}  // namespace
}  // namespace TavPlugin
