#include "foundation/security/utf8_text.h"

#include <gtest/gtest.h>

#include "foundation/security/test_support.h"

namespace TavPlugin::Security {
namespace {

TEST(Utf8Text, KeepsWellFormedTextAsItIs) {
  constexpr std::string_view kCases[] = {
      "",
      "plain ASCII",
      "caf\xC3\xA9",
      "\xE4\xB8\xAD\xE6\x96\x87",
      "\xF0\x9F\x98\x80",
      "\xF4\x8F\xBF\xBF",
      std::string_view("zero\0inside", 11),
  };
  for (std::string_view text : kCases)
    EXPECT_EQ(Utf8Text::FromBytes(AsBytes(text)), text);
}

TEST(Utf8Text, ReplacesEachMaximalIllFormedSubpart) {
  struct Case {
    std::string_view bytes;
    std::string_view text;
  };
  constexpr Case kCases[] = {
      {"a\x80z", "a\uFFFDz"},                            // lone continuation byte
      {"\xC3", "\uFFFD"},                                // cut off at the end
      {"\xE4\xB8z", "\uFFFDz"},                          // a cut-off sequence is one subpart
      {"\xF0\x9F\x98z", "\uFFFDz"},                      //
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong: the lead starts nothing
      {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF\xFE", "\uFFFD\uFFFD"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Utf8Text::FromBytes(AsBytes(c.bytes)), c.text) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace TavPlugin::Security
