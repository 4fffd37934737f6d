#include "services/account/ruvo_pass_patterns.h"

#include <gtest/gtest.h>

namespace GameClient::Services::RuvoPassPatterns {
namespace {

struct Case {
  const char* text;
  bool accepted;
};

TEST(RuvoPassPatternsTest, UserNames) {
  const Case cases[] = {
      {"abc", false},
      {"abcdef", true},
      {"abc_DEF_123", true},
      {"abcdefghijklmnop", true},
      {"abcdefghijklmnopq", false},
      {"abc-def", false},
      {"abc def", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsUserName(c.text), c.accepted);
  }
}

// The class lists "+=-_.,<>?": the hyphen is one of them, and the characters between "=" and "_"
// ("@", "[", "\", "]", "^", capitals aside) are not.
TEST(RuvoPassPatternsTest, PasswordsTakeTheListedMarksOnly) {
  const Case cases[] = {
      {"abc-def", true},    {"a+b=c_d.e,f<g>h?", true},
      {"ab+=_.,<>?", true}, {"abc@de", false},
      {"abc[de", false},    {"abc\\de", false},
      {"abc]de", false},    {"abc^de", false},
      {"abcde", false},     {"abcdefghijklmnop", true},
      {"abc def", false},   {"\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsPassword(c.text), c.accepted);
  }
}

TEST(RuvoPassPatternsTest, RealNamesCountCharactersNotBytes) {
  const Case cases[] = {
      {"\xE5\xBC\xA0\xE4\xB8\x89", true},          // two characters, six bytes
      {"\xE5\xBC\xA0", false},                     // one character
      {"\xE9\x98\xBF\xC2\xB7\xE5\xB8\x83", true},  // with the middle dot
      {"\xEF\xA4\x80\xE5\xBC\xA0", true},          // U+F900
      {"Zhang", false},
      {"ss", true},  // the service's class lets "s" in
      {"\xE5\xBC\xA0 \xE4\xB8\x89", false},
      {"\xE5\xBC\xA0\xFF", false},  // broken UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsRealName(c.text), c.accepted);
  }
  std::string twenty;
  for (int i = 0; i < 20; ++i)
    twenty += "\xE5\xBC\xA0";
  EXPECT_TRUE(IsRealName(twenty));
  EXPECT_FALSE(IsRealName(twenty + "\xE5\xBC\xA0"));
}

TEST(RuvoPassPatternsTest, IdentityNumbersOfEighteenAndFifteenDigits) {
  const Case cases[] = {
      {"11010519491231002X", true},  {"110105194912310021", true},  {"11010520001231002x", true},
      {"01010519491231002X", false}, {"11010517491231002X", false}, {"11010519491331002X", false},
      {"11010519491232002X", false}, {"1101051949123100", false},   {"110105491231002", true},  // 15 digits
      {"11010549123100", false},                                                                // 14 digits
      {"110105491331002", false},                                                               // month 13
      {"11010549123100X", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsIdentityNumber(c.text), c.accepted);
  }
}

}  // namespace
}  // namespace GameClient::Services::RuvoPassPatterns
