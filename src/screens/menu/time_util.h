#pragma once
// TimeUtil: Unix times as text for the screens, always at offset zero whatever the device's zone.
//
//   TimeUtil::FormatTime(0, std::nullopt)      -> "1970-01-01 00:00:00"
//   TimeUtil::FormatTime(t, "dd/MM HH:mm")     -> "05/03 14:07"
//
// Format letters, counted as runs: yyyy (year), yy (two digits), MM / M (month), dd / d (day),
// HH / H (24-hour), hh / h (12-hour), mm / m (minutes), ss / s (seconds), tt (AM or PM).
// Text in single quotes and a character after a backslash are copied as they are, as is every
// other character.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Screens {

class TimeUtil {
 public:
  static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";
  static std::string FormatTime(std::int64_t timestamp, std::optional<std::string_view> format);
  // Now, as Unix seconds.
  static std::int64_t Timestamp();
};

}  // namespace Screens
