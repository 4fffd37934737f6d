// When a local notification is due, and what the module hands the native side on start-up,
// pause and resume.
#include "client/notification_module.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/zone_clock.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {
namespace {

constexpr int kUtcPlus8 = 8 * 3600;
// 2024-03-09 15:34:56.250 local time at UTC+8.
constexpr std::int64_t kNowMillis = 1709969696250;
// 2024-03-09 00:00:00 local time at UTC+8, in Unix seconds.
constexpr std::int64_t kLocalMidnight = 1709913600;

// Adds the time of day to the midnight constant, then scales to milliseconds: 20:00:00 gives
// (1709913600 + 72000) * 1000 = 1709985600000. Plain addition is enough because the zone here is a
// fixed offset.
std::int64_t TodayAtMillis(int hour, int minute, int second) {
  return (kLocalMidnight + hour * 3600 + minute * 60 + second) * 1000;
}

// Runs a module against a fake clock and records what it hands to its two links. scopedClock_ is
// built from clock_, so clock_ must stay declared before it. The link closures capture this and
// append to the fixture's own members.
class NotificationTest : public testing::Test {
 protected:
  struct Scheduled {
    std::string title;
    std::string message;
    std::int64_t timeMillis = 0;
    bool repeatDay = false;
    bool operator==(const Scheduled&) const = default;
  };

  NotificationTest() : clock_(kNowMillis, kUtcPlus8), scopedClock_(clock_) {
    NotificationModule::Links links;
    links.localNotification = [this](const std::string& title, const std::string& message,
                                     std::int64_t millis, bool repeatDay) {
      scheduled_.push_back({title, message, millis, repeatDay});
    };
    links.cleanNotification = [this] { ++cleans_; };
    module_.SetLinks(std::move(links));
  }

  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  NotificationModule module_;
  std::vector<Scheduled> scheduled_;
  int cleans_ = 0;
};

// Each case pins both the computed time and the fields left behind. At 15:34:56, a time with
// nothing set becomes 15:00:00, because the hour comes from now while minute and second become 0.
// A delay leaves unset fields at -1.
TEST_F(NotificationTest, ATimeIsTodayAtItsFieldsOrADelayFromNow) {
  struct Case {
    const char* name;
    NotificationTime time;
    std::int64_t millis;
    NotificationTime afterwards;  // the fields as read back
  } cases[] = {
      {"only the hour", {20, -1, -1, 0}, TodayAtMillis(20, 0, 0), {20, 0, 0, 0}},
      {"nothing set: this hour", {-1, -1, -1, 0}, TodayAtMillis(15, 0, 0), {15, 0, 0, 0}},
      {"every field", {9, 30, 15, 0}, TodayAtMillis(9, 30, 15), {9, 30, 15, 0}},
      {"earlier today stays today", {0, 0, 0, 0}, TodayAtMillis(0, 0, 0), {0, 0, 0, 0}},
      {"a delay ignores the fields", {20, 5, 5, 3600}, kNowMillis + 3600 * 1000, {20, 5, 5, 3600}},
      {"a delay over midnight", {-1, -1, -1, 9 * 3600}, kNowMillis + 9 * 3600 * 1000, {-1, -1, -1, 9 * 3600}},
  };
  // The reference is not const because ToTimeMillis writes filled-in fields back into the case.
  // The fields must therefore be compared after that call, not before it.
  for (Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(each.time.ToTimeMillis(), each.millis);
    EXPECT_EQ(each.time, each.afterwards);
  }
}

// Nine hours after 15:34:56 is 00:34:56 on the next day, so the date has to roll over from 9 to 10
// March along with the hour.
TEST_F(NotificationTest, ADelayReadsAsTheLocalTimeItEndsAt) {
  NotificationTime time;
  time.AddSecond = 9 * 3600;
  const Engine::LocalDateTime due = time.ToDateTime();
  EXPECT_EQ((std::vector<int>{due.year, due.month, due.day, due.hour, due.minute, due.second}),
            (std::vector<int>{2024, 3, 10, 0, 34, 56}));
}

// New York, 2024-03-10 01:00 EST: DST starts at 02:00, so tonight's 20:00 is EDT (UTC-4), not
// now's offset (UTC-5).
TEST(NotificationZoneTest, ATimeOfTodayTakesTheZonesOffsetAtThatTime) {
  Engine::Testing::ZoneClock zone("America/New_York", 1710050400);
  Engine::ScopedClockSource scope(zone);
  // The expected 1710115200 seconds is midnight UTC, which is 20:00 at UTC-4. Reusing the current
  // offset of UTC-5 would give 1710118800, one hour late.
  NotificationTime time{20, -1, -1, 0};
  EXPECT_EQ(time.ToTimeMillis(), 1710115200000);
}

// Walks one module through its life in order, with cleans_ and scheduled_ carrying over from step
// to step: Init clears once, Register with an empty list adds nothing, and Clean brings the count
// to 2.
TEST_F(NotificationTest, StartUpAndResumeClearAndPauseSchedulesTheRepeatList) {
  TavPlugin::Data::JsonLiteDB::JsonLiteDB db;
  bool calledBack = false;
  module_.Init(db, TavPlugin::Data::Json::JObject::Parse("{}"), [&] { calledBack = true; });
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(cleans_, 1);
  EXPECT_EQ(module_.ToJsonKey(), "");
  EXPECT_EQ(module_.ToJsonValue(), nullptr);

  module_.Register();
  EXPECT_TRUE(scheduled_.empty()) << "an empty list schedules nothing";
  module_.Clean();
  EXPECT_EQ(cleans_, 2);

  NotificationInfo evening{"Come back", "Coins wait", {20, -1, -1, 0}};
  module_.AddRepeat(evening);
  module_.AddRepeat(evening);
  // This delay counts from the moment of Register, not of AddRepeat. The two agree here because
  // the fake clock does not advance in between.
  module_.AddRepeat({"Later", "An hour on", {-1, -1, -1, 3600}});
  ASSERT_EQ(module_.RepeatDayMessage().size(), 2u) << "the same entry is kept once";
  module_.Register();
  EXPECT_EQ(scheduled_, (std::vector<Scheduled>{{"Come back", "Coins wait", TodayAtMillis(20, 0, 0), true},
                                                {"Later", "An hour on", kNowMillis + 3600 * 1000, true}}));
  // The stored entry itself is changed: its minute and second went from -1 to 0 when Register read
  // the time. Working on a copy of the entry would leave them at -1.
  EXPECT_EQ(module_.RepeatDayMessage()[0].Time, (NotificationTime{20, 0, 0, 0})) << "filled in for good";

  // Emptied so that the next comparison sees Send alone. Send passes false for repeatDay, where
  // Register passes true.
  scheduled_.clear();
  module_.Send({"Now", "Once", {-1, -1, -1, 60}});
  EXPECT_EQ(scheduled_, (std::vector<Scheduled>{{"Now", "Once", kNowMillis + 60 * 1000, false}}));
}

// Uses a second module that never receives SetLinks. Calling an empty std::function throws
// std::bad_function_call, so reaching the end already shows that the links are checked first.
TEST_F(NotificationTest, WithoutANativeSideNothingIsCalled) {
  NotificationModule alone;
  alone.AddRepeat({"Come back", "Coins wait", {20, -1, -1, 0}});
  alone.Register();
  alone.Clean();
  EXPECT_TRUE(scheduled_.empty());
  EXPECT_EQ(cleans_, 0);
}

}  // namespace
}  // namespace GameClient
