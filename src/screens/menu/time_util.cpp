/*
 * Splits Unix seconds into a calendar date and a time of day, then walks the pattern from left to
 * right, appending text for one quoted part, escaped character or run of equal letters at a time.
 * The length of a run picks the padding or the form of the field. No state is kept between calls.
 */
#include "screens/menu/time_util.h"

#include <chrono>

namespace Screens {
namespace {

// Pads on the left and never cuts: 7 at width 2 gives 07, while 2024 at width 3 stays 2024.
std::string Padded(long long value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::optional<std::string_view> format) {
  using namespace std::chrono;
  const sys_seconds point{seconds{timestamp}};
  // Floor rather than truncation keeps the time of day from going negative before 1970: -1 lands
  // on 1969-12-31 with 86399 seconds left, which is 23:59:59.
  const sys_days day = floor<days>(point);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{point - day};
  const long long hour = time.hours().count();
  // Hours 0 and 12 both read 12 on a 12-hour clock; 14 reads 2.
  const long long hour12 = hour % 12 == 0 ? 12 : hour % 12;

  const std::string_view pattern = format.value_or(kDefaultFormat);
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      const std::size_t end = pattern.find('\'', i + 1);
      // A quote that is never closed copies the rest of the pattern.
      out.append(pattern.substr(i + 1, (end == std::string_view::npos ? pattern.size() : end) - i - 1));
      i = end == std::string_view::npos ? pattern.size() : end + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) out += pattern[i + 1];
      i += 2;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c)
      ++run;
    // Longer runs still pad to two digits, so MMMM gives 03 for March; the year has its own rule
    // for three letters or more.
    const std::size_t width = run >= 2 ? 2 : 1;
    switch (c) {
      case 'y':
        out += run >= 3 ? Padded(static_cast<int>(date.year()), run)
                        : Padded(static_cast<int>(date.year()) % 100, width);
        break;
      case 'M':
        out += Padded(static_cast<unsigned>(date.month()), width);
        break;
      case 'd':
        out += Padded(static_cast<unsigned>(date.day()), width);
        break;
      case 'H':
        out += Padded(hour, width);
        break;
      case 'h':
        out += Padded(hour12, width);
        break;
      case 'm':
        out += Padded(time.minutes().count(), width);
        break;
      case 's':
        out += Padded(time.seconds().count(), width);
        break;
      case 't':
        out += run >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P");
        break;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

std::int64_t TimeUtil::Timestamp() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace Screens
