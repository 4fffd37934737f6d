/*
 * Converts between Unix time and local date fields through a replaceable source. WallClock
 * forwards each request to Source(), which picks the installed ClockSource or else the system
 * clock. SystemClock leaves zone rules to the C library, while FakeClock uses the calendar
 * arithmetic here plus a fixed offset, so its results do not depend on the machine.
 * ScopedClockSource swaps the one shared pointer and puts it back.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

// Built on first use, so it also works when called during static initialisation.
const SystemClock& System() {
  static const SystemClock clock;
  return clock;
}

// Not owned; null selects the system clock.
const ClockSource* g_source = nullptr;

// Rounds down where C++ division rounds toward zero: -1 / 86400 is 0, but the second before the
// epoch belongs to day -1. The divisor must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The inverse of DaysFromCivil (Howard Hinnant's algorithm).
LocalDateTime CivilFromSeconds(std::int64_t seconds) {
  const std::int64_t days = FloorDiv(seconds, 86400);
  // In 0..86399 even before 1970, thanks to the floor: second -1 gives day -1 and 86399, that is
  // 23:59:59.
  const std::int64_t secondOfDay = seconds - days * 86400;
  // Counts from 1 March of year 0. With years starting in March, the leap day comes last and does
  // not shift the other months. 146097 is the number of days in 400 years.
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Month counted from March = 0. Five months from March span 153 days, which the integer division
  // spreads as 31, 30, 31, 30, 31. Day 31 gives (155 + 2) / 153 = 1, April, and the day formula
  // then gives 31 - 31 + 1 = 1.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  LocalDateTime local;
  local.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  local.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they belong to the next calendar year.
  local.year = static_cast<int>(yearOfEra + era * 400 + (local.month <= 2 ? 1 : 0));
  local.hour = static_cast<int>(secondOfDay / 3600);
  local.minute = static_cast<int>(secondOfDay / 60 % 60);
  local.second = static_cast<int>(secondOfDay % 60);
  local.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  local.yearDay = static_cast<int>(days - DaysFromCivil(local.year, 1, 1));
  return local;
}

// Applies no zone and ignores weekday and yearDay. The sum is linear, so hour 25 simply becomes
// 01:00 of the next day.
std::int64_t FieldSeconds(const LocalDateTime& local) {
  return DaysFromCivil(local.year, local.month, local.day) * 86400 + std::int64_t{local.hour} * 3600 +
         std::int64_t{local.minute} * 60 + local.second;
}

}  // namespace

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Bring the month into 1..12 first, carrying whole years.
  const std::int64_t monthIndex = month - 1;
  // Month 13 has index 12 and becomes January of the next year; month 0 has index -1 and becomes
  // December of the year before.
  year += FloorDiv(monthIndex, 12);
  const std::int64_t m = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
  year -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t yearOfEra = year - era * 400;
  // The day is added without a range check, which is what lets day 32 run on into the next month.
  const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

std::int64_t SystemClock::NowUnixMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemClock::ToLocal(std::int64_t unixSeconds) const {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  localtime_r(&time, &parts);
  LocalDateTime local;
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  local.weekday = parts.tm_wday;
  local.yearDay = parts.tm_yday;
  return local;
}

std::int64_t SystemClock::FromLocal(const LocalDateTime& local) const {
  std::tm parts{};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  parts.tm_isdst = -1;  // let the zone rules decide
  // mktime normalises fields that are out of range and ignores the weekday and day of year passed
  // in.
  return static_cast<std::int64_t>(std::mktime(&parts));
}

LocalDateTime FakeClock::ToLocal(std::int64_t unixSeconds) const {
  return CivilFromSeconds(unixSeconds + utcOffsetSeconds_);
}

std::int64_t FakeClock::FromLocal(const LocalDateTime& local) const {
  return FieldSeconds(local) - utcOffsetSeconds_;
}

const ClockSource& WallClock::Source() {
  return g_source != nullptr ? *g_source : System();
}

void WallClock::SetSource(const ClockSource* source) {
  g_source = source;
}

std::int64_t WallClock::NowUnixMilliseconds() {
  return Source().NowUnixMilliseconds();
}

std::int64_t WallClock::NowUnixSeconds() {
  // Floors, so -1 ms belongs to second -1 and not to second 0.
  return FloorDiv(NowUnixMilliseconds(), 1000);
}

LocalDateTime WallClock::ToLocal(std::int64_t unixSeconds) {
  return Source().ToLocal(unixSeconds);
}

std::int64_t WallClock::FromLocal(const LocalDateTime& local) {
  return Source().FromLocal(local);
}

// Goes through the local fields rather than subtracting seconds modulo 86400, because a day with a
// DST change is not 24 hours long.
std::int64_t WallClock::LocalMidnight(std::int64_t unixSeconds) {
  LocalDateTime local = ToLocal(unixSeconds);
  local.hour = 0;
  local.minute = 0;
  local.second = 0;
  return FromLocal(local);
}

// With an offset of 8 hours, 1700000000 becomes 1700028800.
std::int64_t WallClock::LocalStamp(std::int64_t unixSeconds) {
  return FieldSeconds(ToLocal(unixSeconds));
}

// Saves the old pointer before installing the new one, so nested scopes unwind correctly when
// destroyed in reverse order.
ScopedClockSource::ScopedClockSource(const ClockSource& source) : previous_(g_source) {
  WallClock::SetSource(&source);
}

ScopedClockSource::~ScopedClockSource() {
  WallClock::SetSource(previous_);
}

}  // namespace Engine
