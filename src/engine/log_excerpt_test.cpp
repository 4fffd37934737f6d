#include "engine/log_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(ExcerptForLog, EscapesWhatWouldBreakOrHideInALogLine) {
  struct Case {
    std::string bytes;
    std::string excerpt;
  };
  const Case cases[] = {
      {"en", "en"},
      {"", ""},
      {"中文 text", "中文 text"},
      {"two\nlines\r\n\tend", "two\\nlines\\r\\n\\tend"},
      {"say \"hi\" \\ bye", "say \"hi\" \\\\ bye"},
      {std::string("nul\0here", 8), "nul\\u0000here"},
      {"\x1b[31mred", "\\u001B[31mred"},
      {"\xEF\xBB\xBF"
       "en",
       "\\uFEFFen"},
      {"a\xE2\x80\xA8"
       "b",
       "a\\u2028b"},
      {"\xC2\x85", "\\u0085"},
      // no UTF-8: byte by byte
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC3(", "\\xC3("},
      {"\xC0\xAF", "\\xC0\\xAF"},           // overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xE4\xB8", "\\xE4\\xB8"},           // cut at the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExcerptForLog(c.bytes), c.excerpt) << c.excerpt;
  }
}

TEST(ExcerptForLog, QuotesAtMostTheLimitAndSaysHowLongTheWholeIs) {
  EXPECT_EQ(ExcerptForLog(std::string(kLogExcerptBytes, 'x')), std::string(kLogExcerptBytes, 'x'));
  EXPECT_EQ(ExcerptForLog(std::string(5000, 'x')), std::string(kLogExcerptBytes, 'x') + "... (5000 bytes)");
  EXPECT_EQ(ExcerptForLog("abcdef", 3), "abc... (6 bytes)");
  // A character that would cross the limit is left out whole.
  EXPECT_EQ(ExcerptForLog("ab中", 4), "ab... (5 bytes)");
  EXPECT_EQ(ExcerptForLog("ab中", 5), "ab中");
  // The limit counts the file's bytes, not the escapes.
  EXPECT_EQ(ExcerptForLog("\n\n\n\n", 2), "\\n\\n... (4 bytes)");
}

}  // namespace
}  // namespace Engine
