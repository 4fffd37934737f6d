/*
 * Checks case-blind comparison and the white-space test on single code points. The non-ASCII
 * letter pairs need the system's C.UTF-8 locale; without it only ASCII letters fold and those
 * cases fail.
 */
#include "foundation/util/code_point_case.h"

#include <gtest/gtest.h>

namespace TavPlugin::Text {
namespace {

TEST(CodePointCaseTest, EqualIgnoringCaseOneCodePointAtATime) {
  // '@' and '`' lie 0x20 apart, just as 'A' and 'a' do, so they catch folding that merely flips
  // that bit.
  const struct {
    const char* name;
    char32_t a;
    char32_t b;
    bool equal;
  } cases[] = {
      {"ASCII", U'a', U'A', true},
      {"ASCII unlike", U'a', U'b', false},
      {"ASCII punctuation is no letter", U'@', U'`', false},
      {"Latin-1", U'é', U'É', true},
      {"Greek", U'α', U'Α', true},
      {"Cyrillic", U'ж', U'Ж', true},
      {"fullwidth", U'ａ', U'Ａ', true},
      {"beyond the BMP", U'\U00010428', U'\U00010400', true},
      {"CJK has no case", U'中', U'中', true},
      {"CJK unlike", U'中', U'国', false},
      {"sharp s keeps its length", U'ß', U's', false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(EqualIgnoringCase(each.a, each.b), each.equal);
    // Repeated with the arguments swapped, since the comparison must be symmetric.
    EXPECT_EQ(EqualIgnoringCase(each.b, each.a), each.equal);
  }
}

TEST(CodePointCaseTest, WhiteSpaceIsUnicodes) {
  for (const char32_t space : {U' ', U'\t', U'\n', U'\r', U'\u00A0', U'\u2003', U'\u3000'})
    EXPECT_TRUE(IsWhiteSpaceCodePoint(space)) << static_cast<unsigned>(space);
  // U+200B comes right after the accepted range 0x2000..0x200A, so it guards the upper bound.
  for (const char32_t other : {U'a', U'_', U'\u200B', U'中', U'\0'})
    EXPECT_FALSE(IsWhiteSpaceCodePoint(other)) << static_cast<unsigned>(other);
}

}  // namespace
}  // namespace TavPlugin::Text
