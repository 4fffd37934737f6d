/*
 * Checks the formatter against a table of timestamps, patterns and expected texts, covering the
 * default pattern, padding, quotes, escapes and a time before 1970.
 */
#include "screens/menu/time_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Screens {
namespace {

TEST(TimeUtilTest, FormatsUnixTimesAtOffsetZero) {
  struct Case {
    std::int64_t timestamp;
    std::optional<std::string_view> format;
    std::string expected;
  };
  // 2024-03-05 14:07:09 UTC.
  const std::int64_t march = 1709647629;
  // Fourteen hours before march is 00:07:09 on the same day, so hh gives 12 and tt gives AM.
  // 4102444800 is the first second of 2100 and does not fit a signed 32-bit integer.
  const std::vector<Case> cases = {
      {0, std::nullopt, "1970-01-01 00:00:00"},  {march, std::nullopt, "2024-03-05 14:07:09"},
      {march, "dd/MM HH:mm", "05/03 14:07"},     {march, "d.M.yy h:m:s tt", "5.3.24 2:7:9 PM"},
      {march - 14 * 3600, "hh tt", "12 AM"},     {march, "'day' d \\y", "day 5 y"},
      {-1, std::nullopt, "1969-12-31 23:59:59"}, {4102444800, "yyyy", "2100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format.value_or("(default)")) + " " + std::to_string(c.timestamp));
    EXPECT_EQ(TimeUtil::FormatTime(c.timestamp, c.format), c.expected);
  }
}

}  // namespace
}  // namespace Screens
