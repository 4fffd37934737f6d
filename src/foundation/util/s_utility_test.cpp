/*
 * Checks the time stamps, number and clock texts, pointer test and dialog drop-in of SUtility
 * against tables of expected values. The stamp tests replace the clock with a fixed instant and
 * UTC offset, so their results depend neither on the machine's zone nor on when they run. The
 * pointer test builds a small scene in its own runtime, and the dialog test steps a tween manager
 * by hand. Culture and screen settings are changed through static calls, so the tests that touch
 * them also reset them.
 */
#include "foundation/util/s_utility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/events/event_system.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_scene.h"
#include "foundation/json/number_culture.h"

namespace {

using Engine::LocalDateTime;
using TavPlugin::Data::Json::NumberCulture;

constexpr std::int64_t kHour = 3600;
// 2024-03-09 12:00:00 UTC.
constexpr std::int64_t kNoonUtc = 1709985600;

TEST(SUtilityStampTest, StampsAreUnixSecondsOfLocalTimes) {
  struct Case {
    const char* zone;
    int utcOffset;
    LocalDateTime local;
    std::int64_t stamp;
  };
  // A stamp is the local time read as if it were UTC, minus the offset: 20:00 in UTC+8 is 72000 -
  // 28800 = 43200 s into the day, which is 12:00 UTC. The two UTC+8 rows differ only in date, and
  // the 1970 one lands exactly on 0.
  const Case cases[] = {
      {"UTC", 0, {1970, 1, 1, 0, 0, 0}, 0},
      {"UTC+8", 8 * kHour, {1970, 1, 1, 8, 0, 0}, 0},
      {"UTC+8", 8 * kHour, {2024, 3, 9, 20, 0, 0}, kNoonUtc},
      {"UTC-5", -5 * kHour, {2024, 3, 9, 7, 0, 0}, kNoonUtc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // The fake clock is given milliseconds while stamps are seconds, hence the factor 1000. The
    // clock is declared before the object that pins it, so it is still alive when the pin is
    // undone at the end of each pass.
    Engine::FakeClock clock(kNoonUtc * 1000, c.utcOffset);
    Engine::ScopedClockSource pin(clock);
    EXPECT_EQ(SUtility::Stamp_TimeToStamp(c.local), c.stamp);
    const LocalDateTime back = SUtility::Stamp_StampToTime(c.stamp);
    EXPECT_EQ(back.hour, c.local.hour);
    EXPECT_EQ(back.day, c.local.day);
    // Now is the same instant in each row: the offset changes the local reading, not the stamp.
    EXPECT_EQ(SUtility::Stamp_NowDateTime(), kNoonUtc);
  }
}

TEST(SUtilityStampTest, TodayFollowsTheLocalMidnight) {
  struct Case {
    const char* zone;
    int utcOffset;
    std::int64_t now;
    std::int64_t midnight;
  };
  // The expected midnight is now minus the hours already passed on the local day. For UTC+13, 12 +
  // 13 = 25 h is 01:00 on the next day, so midnight was one hour ago. The last row stands at
  // 23:59:59, one second before the day would change.
  const Case cases[] = {
      {"UTC at noon", 0, kNoonUtc, kNoonUtc - 12 * kHour},
      // 20:00 local: the same local day.
      {"UTC+8 in the evening", 8 * kHour, kNoonUtc, kNoonUtc - 20 * kHour},
      // 12:00 UTC is 01:00 of the next day in UTC+13.
      {"UTC+13 past midnight", 13 * kHour, kNoonUtc, kNoonUtc - 1 * kHour},
      {"UTC-5 in the morning", -5 * kHour, kNoonUtc, kNoonUtc - 7 * kHour},
      {"UTC at the last second", 0, kNoonUtc + 12 * kHour - 1, kNoonUtc - 12 * kHour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Engine::FakeClock clock(c.now * 1000, c.utcOffset);
    Engine::ScopedClockSource pin(clock);
    EXPECT_EQ(SUtility::Stamp_Today_00_00_00(), c.midnight);
    // Both ends are inclusive, so the span is 86400 - 1 seconds.
    EXPECT_EQ(SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_Today_00_00_00(), 86399);
    const LocalDateTime today = Engine::WallClock::Now();
    // The date passed here carries the current time of day, so a match with midnight shows that
    // this part is dropped.
    EXPECT_EQ(SUtility::Stamp_Date_00_00_00(today), c.midnight);
    EXPECT_EQ(SUtility::Stamp_Date_23_59_59(today), c.midnight + 86399);
  }
}

TEST(SUtilityTextTest, FormatBigNumShortensByTheLargestStep) {
  struct Case {
    double num;
    int fixNum;
    const char* text;
  };
  // The step is chosen first, then the quotient is rounded: 1250 / 1000 = 1.25 goes to the even
  // 1.2, and 1.35 to 1.4. 999.5 has no step, so it reads "1000" rather than "1K". Trailing zeros
  // are not written (15AE with one decimal), and -5000 is below 1000, so it gets no suffix.
  const Case cases[] = {
      {0, 0, "0"},        {999, 2, "999"},       {999.4, 2, "999"},  // below 1000 always whole
      {999.5, 0, "1000"},                                            // half to even: up from an odd 999
      {998.5, 0, "998"},                                             // ... and down to an even 998
      {1000, 0, "1K"},    {1234, 1, "1.2K"},     {1250, 1, "1.2K"},  // half to even
      {1350, 1, "1.4K"},  {1234567, 2, "1.23M"}, {2.5e9, 0, "2B"},    {7e12, 0, "7T"},
      {1e15, 0, "1AA"},   {3e18, 0, "3AB"},      {4e21, 0, "4AC"},    {5e24, 0, "5AD"},
      {1e26, 2, "1AE"},   {1.5e27, 1, "15AE"},   {-5000, 0, "-5000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.num << " / " << c.fixNum);
    EXPECT_EQ(SUtility::Kit_FormatBigNum(c.num, c.fixNum), c.text);
  }
}

TEST(SUtilityTextTest, FormatBigNumWritesTheCurrentCulture) {
  ASSERT_TRUE(NumberCulture::SetCurrent("de-DE"));
  EXPECT_EQ(SUtility::Kit_FormatBigNum(1234, 1), "1,2K");
  // Puts back the culture the other expected texts need, with a point as decimal sign. The check
  // above is an EXPECT, so this line still runs when the text differs.
  ASSERT_TRUE(NumberCulture::SetCurrent("en-US"));
}

TEST(SUtilityTextTest, FormatBigNumTurnsBadInputIntoASafeText) {
  Engine::LogCapture log;
  EXPECT_EQ(SUtility::Kit_FormatBigNum(std::numeric_limits<double>::quiet_NaN(), 1), "0");
  EXPECT_EQ(SUtility::Kit_FormatBigNum(std::numeric_limits<double>::infinity(), 1), "0");
  // A negative count of decimals acts as 0, so 1.234 becomes "1K".
  EXPECT_EQ(SUtility::Kit_FormatBigNum(1234, -3), "1K");
  // One line for each of the three calls: the negative fixNum is reported as well as the two
  // non-finite numbers.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(SUtilityTextTest, NumToTimeWritesAClock) {
  struct Case {
    float time;
    const char* text;
  };
  // Fractions are cut, not rounded, so 59.9 stays at 59 seconds. Only 0 itself gives the empty
  // text; 0.5 already shows a clock. Hours may grow past two digits: 360000 / 3600 = 100.
  const Case cases[] = {
      {0.0f, ""},
      {0.5f, "00:00"},
      {59.0f, "00:59"},
      {59.9f, "00:59"},
      {61.0f, "01:01"},
      {3599.0f, "59:59"},
      {3600.0f, "01:00:00"},
      {3661.0f, "01:01:01"},
      {360000.0f, "100:00:00"},
      {-0.2f, "00:00"},
      {std::numeric_limits<float>::infinity(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(SUtility::Kit_NumToTime(c.time), c.text);
  }
}

TEST(SUtilityPointerTest, IsPointerOverUIWhereTheEventSystemsRayCastsHitSomething) {
  Engine::Runtime runtime;
  EXPECT_FALSE(SUtility::UI_IsPointerOverUI({100, 100})) << "no event system";
  Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  // A 400 x 400 canvas with a panel at 100..300 on both axes, and a label that takes no rays.
  Engine::Canvas* canvas = Engine::Testing::MakeCanvas(runtime, "Canvas", 400, 400);
  canvas->GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
  Engine::Testing::MakeImage(runtime, "Panel", &canvas->GetSceneObject(), {100, 100, 200, 200});
  // The label covers 0..50 by 350..400, so the point (20, 370) below lies inside it and must still
  // miss.
  Engine::Testing::MakeImage(runtime, "Label", &canvas->GetSceneObject(), {0, 350, 50, 50})
      ->SetRaycastTarget(false);
  struct Case {
    Engine::Vector2 point;
    bool over;
  };
  // (101, 299) is just inside the panel's top-left corner; (50, 50) is on the canvas but on no
  // graphic, so the canvas alone does not count as a hit.
  const Case cases[] = {{{200, 200}, true}, {{101, 299}, true}, {{50, 50}, false}, {{20, 370}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SUtility::UI_IsPointerOverUI(c.point), c.over) << c.point.x << ", " << c.point.y;
  Engine::Screen::Reset();
}

TEST(SUtilityDialogTest, DropsTheContentInOnUnscaledTimeThenCallsTheAction) {
  Engine::Screen::Reset();
  Engine::TweenManager tweens;
  Engine::Transform content(nullptr);
  int done = 0;
  // No alive guard is passed, as content outlives each Update made here.
  SUtility::UI_DialogAnimation_1(tweens, content, [&] { ++done; });
  EXPECT_EQ(content.LocalPosition(),
            Engine::Vector3(0.0f, static_cast<float>(Engine::Screen::Height()), 0.0f));
  tweens.Update(0.0f, 0.3f);  // scaled time stands still, as in a paused game
  EXPECT_NEAR(content.LocalPosition().y, -100.0f, 1e-3f);
  EXPECT_EQ(done, 0);
  // 0.3 + 0.1 s completes both legs, and only now may the action run.
  tweens.Update(0.0f, 0.1f);
  EXPECT_NEAR(content.LocalPosition().y, 0.0f, 1e-3f);
  EXPECT_EQ(done, 1);
  // A further second must not run the action again.
  tweens.Update(0.0f, 1.0f);
  EXPECT_EQ(done, 1);
}

}  // namespace
