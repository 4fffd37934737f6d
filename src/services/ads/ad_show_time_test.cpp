/*
 * Checks the window in three steps: the list of days, the answer for a day and hour, and the
 * handling of arrays that do not parse. Each case starts as JSON text that Array turns into the
 * array type the class takes, and days and hours are passed in, so no result depends on the clock.
 */
#include "services/ads/ad_show_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_token.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JArrayPtr;
using TavPlugin::Data::Json::JToken;

// Null both for text that does not parse and for JSON that is not an array.
JArrayPtr Array(const std::string& json) {
  const auto token = JToken::OptParse(json);
  return token ? token->GetArray() : nullptr;
}

constexpr int kSunday = 0, kMonday = 1, kTuesday = 2, kWednesday = 3, kThursday = 4, kFriday = 5,
              kSaturday = 6;

// The vectors are compared in order, which is what tells [1, 0] from [6, 5]: both cover all seven
// days but begin on different ones.
TEST(AdShowTimeTest, TheWindowsDaysRunMondayFirstAndWrapPastSunday) {
  const struct {
    const char* window;
    std::vector<int> days;
  } cases[] = {
      {"[[5, 1], [20, 23]]", {kFriday, kSaturday, kSunday, kMonday}},
      {"[[0, 2], [0, 24]]", {kSunday, kMonday, kTuesday}},
      {"[[3, 3], [9, 18]]", {kWednesday}},
      {"[[1, 0], [9, 18]]", {kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday}},
      {"[[6, 5], [0, 1]]", {kSaturday, kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday}},
  };
  for (const auto& each : cases) {
    const auto window = AdShowTime::Parse(Array(each.window));
    ASSERT_TRUE(window) << each.window;
    EXPECT_EQ(window->WeekDays(), each.days) << each.window;
  }
}

// The cases sit on the edges of the hours: for [20, 23], 19 shows, 20 and 22 hide, and 23 shows
// again. Days just outside the window are tried at an hour that would hide inside it.
TEST(AdShowTimeTest, HouseAdvertsHideInsideTheWindowsHours) {
  const struct {
    const char* window;
    int weekDay;
    int hour;
    bool show;
  } cases[] = {
      {"[[5, 1], [20, 23]]", kFriday, 19, true},   {"[[5, 1], [20, 23]]", kFriday, 20, false},
      {"[[5, 1], [20, 23]]", kSunday, 22, false},  {"[[5, 1], [20, 23]]", kMonday, 22, false},
      {"[[5, 1], [20, 23]]", kMonday, 23, true},   {"[[5, 1], [20, 23]]", kTuesday, 21, true},
      {"[[5, 1], [20, 23]]", kThursday, 21, true}, {"[[0, 2], [0, 24]]", kSunday, 0, false},
      {"[[0, 2], [0, 24]]", kTuesday, 23, false},  {"[[0, 2], [0, 24]]", kWednesday, 12, true},
      {"[[0, 2], [0, 24]]", kSaturday, 12, true},  {"[[3, 3], [9, 18]]", kWednesday, 8, true},
      {"[[3, 3], [9, 18]]", kWednesday, 9, false}, {"[[3, 3], [9, 18]]", kWednesday, 17, false},
      {"[[3, 3], [9, 18]]", kWednesday, 18, true}, {"[[3, 3], [9, 18]]", kThursday, 12, true},
      {"[[0, 6], [22, 2]]", kMonday, 23, true},    {"[[0, 6], [22, 2]]", kMonday, 1, true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(AdShowTime::MayShow(Array(each.window), each.weekDay, each.hour), each.show)
        << each.window << " day " << each.weekDay << " hour " << each.hour;
  }
}

TEST(AdShowTimeTest, AMalformedWindowMayShowWithALogLine) {
  for (const char* window : {"[]", "[[5, 1]]", "[[5, 1], [20]]", "[[5, \"1\"], [20, 23]]",
                             "[[5, 1], [20, 23.5]]", "[[7, 1], [20, 23]]", "[[-1, 1], [20, 23]]",
                             "[5, 1, 20, 23]", "[{}, {}]", "[[5, 1], [20, 23], [1, 2]]"}) {
    // A new capture for each window, so a line logged for an earlier one cannot satisfy the check
    // below.
    Engine::LogCapture log;
    EXPECT_FALSE(AdShowTime::Parse(Array(window))) << window;
    // Hour 21 lies inside [20, 23] and every day is tried, so a window accepted by mistake, such
    // as [5, 1] with a third pair ignored, would hide on some day and fail here.
    for (int day = 0; day < 7; ++day)
      EXPECT_TRUE(AdShowTime::MayShow(Array(window), day, 21)) << window;
    EXPECT_TRUE(log.Contains("AdHideTime")) << window;
  }
  // A null array returns before Parse and logs nothing, unlike the empty array "[]" above, which
  // is malformed and does log.
  Engine::LogCapture log;
  EXPECT_TRUE(AdShowTime::MayShow(nullptr, kFriday, 21)) << "no window at all";
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace GameClient
