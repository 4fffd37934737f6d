/*
 * Turns a config array into a weekly hiding window and tests a day and hour against it. The
 * MayShow overloads parse the array on each call and hand the result to IsShow, which asks
 * WeekDays for the window's days and only then compares the hour. Nothing is kept between calls,
 * so a changed config counts at the next one.
 */
#include "services/ads/ad_show_time.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/log.h"
#include "foundation/util/s_utility.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JArrayPtr;

// WeekDays walks this order and wraps from the last entry to the first, so 0 is followed by 1.
constexpr std::array<int, 7> kAllWeekDays = {1, 2, 3, 4, 5, 6, 0};

std::optional<int> IntOf(const TavPlugin::Data::Json::JTokenPtr& token) {
  if (!token || !token->IsNumber()) return std::nullopt;
  const double value = token->AsDouble();
  // The round trip through int rejects fractions: 23.5 becomes 23, which differs, so the result is
  // null.
  if (value != static_cast<double>(static_cast<int>(value))) return std::nullopt;
  return static_cast<int>(value);
}

// The two ints of [a, b]; null for anything else.
std::optional<std::array<int, 2>> PairOf(const TavPlugin::Data::Json::JTokenPtr& token) {
  const JArrayPtr array = token ? token->GetArray() : nullptr;
  if (!array || array->Count() != 2) return std::nullopt;
  const auto first = IntOf(array->Items()[0]);
  const auto second = IntOf(array->Items()[1]);
  if (!first || !second) return std::nullopt;
  return std::array<int, 2>{*first, *second};
}

// A day that is not in the table gives 7, the table's size, which WeekDays must test before
// indexing.
std::size_t PositionOf(int day) {
  return static_cast<std::size_t>(std::find(kAllWeekDays.begin(), kAllWeekDays.end(), day) -
                                  kAllWeekDays.begin());
}

}  // namespace

std::optional<AdShowTime> AdShowTime::Parse(const JArrayPtr& array) {
  if (!array || array->Count() != 2) return std::nullopt;
  const auto days = PairOf(array->Items()[0]);
  const auto hours = PairOf(array->Items()[1]);
  if (!days || !hours) return std::nullopt;
  // Only the days are range-checked. Hours pass as they are, so an end hour of 24 is accepted and
  // covers hour 23.
  for (const int day : *days) {
    if (day < 0 || day > 6) return std::nullopt;
  }
  AdShowTime window;
  window.StartDay = (*days)[0];
  window.EndDay = (*days)[1];
  window.StartHour = (*hours)[0];
  window.EndHour = (*hours)[1];
  return window;
}

std::vector<int> AdShowTime::WeekDays() const {
  const std::size_t start = PositionOf(StartDay);
  const std::size_t end = PositionOf(EndDay);
  // The fields are public and can be set without Parse. A day outside 0 to 6 gives an empty list,
  // and IsShow then answers true.
  if (start >= kAllWeekDays.size() || end >= kAllWeekDays.size()) return {};
  std::vector<int> days;
  // The end day is pushed before it is tested, so [3, 3] gives one day, not none. [5, 1] starts at
  // position 4 and pushes 5, 6, 0, 1.
  for (std::size_t at = start;; at = (at + 1) % kAllWeekDays.size()) {
    days.push_back(kAllWeekDays[at]);
    if (at == end) break;
  }
  return days;
}

bool AdShowTime::IsShow(int weekDay, int hour) const {
  const std::vector<int> days = WeekDays();
  if (std::find(days.begin(), days.end(), weekDay) == days.end()) return true;
  if (hour < StartHour) return true;
  return hour >= EndHour;
}

bool AdShowTime::IsShow() const {
  // The clock is read once, so the day and the hour belong to the same moment.
  const Engine::LocalDateTime now = SUtility::Stamp_StampToTime(SUtility::Stamp_NowDateTime());
  return IsShow(now.weekday, now.hour);
}

bool AdShowTime::MayShow(const JArrayPtr& adHideTime, int weekDay, int hour) {
  if (!adHideTime) return true;
  const std::optional<AdShowTime> window = Parse(adHideTime);
  if (!window) {
    Engine::Log::Warning("[AdModule] AdHideTime {} is not [[day, day], [hour, hour]]: house adverts may show",
                         adHideTime->ToString());
    return true;
  }
  return window->IsShow(weekDay, hour);
}

bool AdShowTime::MayShow(const JArrayPtr& adHideTime) {
  const Engine::LocalDateTime now = SUtility::Stamp_StampToTime(SUtility::Stamp_NowDateTime());
  return MayShow(adHideTime, now.weekday, now.hour);
}

}  // namespace GameClient
