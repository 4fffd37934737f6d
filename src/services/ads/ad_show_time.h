#pragma once
// AdShowTime: the weekly window in which house adverts stay hidden, from the server config's
// "AdHideTime": [[startDay, endDay], [startHour, endHour]], days of the week 0 Sunday .. 6
// Saturday, hours of the local clock. The window's days run Monday first, Sunday last, from the
// start day to the end day, wrapping past Sunday when the end comes first; on those days adverts
// hide from startHour up to, not including, endHour. Outside the window they may show.
//
// A start hour after the end hour ([[x, y], [22, 2]]) never hides: no hour is both from 22 on and
// before 2.

#include <optional>
#include <vector>

#include "foundation/json/j_array.h"

namespace GameClient {

class AdShowTime {
 public:
  int StartDay = 0;
  int EndDay = 0;
  int StartHour = 0;
  int EndHour = 0;

  // Null when the array is not of the form [[int, int], [int, int]] with days 0 to 6.
  static std::optional<AdShowTime> Parse(const TavPlugin::Data::Json::JArrayPtr& array);

  // Whether house adverts may show on that day of the week (0 Sunday) at that local hour.
  bool IsShow(int weekDay, int hour) const;
  // The same at the local clock's now.
  bool IsShow() const;
  // The window's days, worked out anew at every call.
  std::vector<int> WeekDays() const;

  // The config's answer: no "AdHideTime" hides nothing; a malformed one (logged) hides nothing
  // either.
  static bool MayShow(const TavPlugin::Data::Json::JArrayPtr& adHideTime, int weekDay, int hour);
  static bool MayShow(const TavPlugin::Data::Json::JArrayPtr& adHideTime);
};

}  // namespace GameClient
