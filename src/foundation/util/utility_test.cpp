/*
 * Drives Utility through a real runtime with a fake wall clock, so that both of its time sources
 * are under the test's control: date timers follow the wall clock, interval timers the runtime's
 * unscaled time. Callbacks append names to a shared list, and the tests compare that list after
 * chosen frames. Most frames last 1.5 s because a timer check needs more than one second since the
 * last, so each such frame brings exactly one check.
 */
#include "foundation/util/utility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/s_utility.h"

namespace {

constexpr std::int64_t kHour = 3600;
// 2024-03-09 12:00:00 UTC.
constexpr std::int64_t kNoonUtc = 1709985600;

class UtilityTest : public testing::Test {
 protected:
  UtilityTest()
      : clock_(kNoonUtc * 1000),
        scopedClock_(clock_),
        utility_(Engine::SceneObject::Create("Utility")->AddComponent<Utility>()) {}

  // One frame of `seconds`, with the wall clock moving along.
  void Frame(float seconds) {
    // The cast drops the fraction: Frame(1.5f) moves the wall clock by 1 s and the runtime by 1.5
    // s, and Frame(0.1f) leaves the wall clock where it is.
    clock_.AdvanceSeconds(static_cast<std::int64_t>(seconds));
    runtime_.Step(seconds);
  }

  // The text is captured by value, but the list is reached through this, so the callback must not
  // outlive the fixture.
  Utility::Callback Note(std::string text) {
    return [this, text] { calls_.push_back(text); };
  }

  // Members are built in the order declared here: the fake clock is in place before the runtime
  // starts, and the runtime exists before the constructor creates the scene object.
  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
  Engine::Runtime runtime_;
  Utility* utility_;
  std::vector<std::string> calls_;
};

TEST_F(UtilityTest, IsTheSceneSingleton) {
  EXPECT_EQ(Utility::Ins(), utility_);
}

TEST_F(UtilityTest, OneCheckFiresEveryDueDateTimerEarliestFirstAndKeepsTheLater) {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  utility_->AddTimer(now - 5, Note("past b"));
  utility_->AddTimer(now - 10, Note("past a"));
  utility_->AddTimer(now - 5, Note("past b2"));
  utility_->AddTimer(now + kHour, Note("later"));
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"past a", "past b", "past b2"}));
  // Counts stamps, not callbacks: "past b" and "past b2" shared one entry, and only the later
  // stamp is left.
  EXPECT_EQ(utility_->DateTimerCount(), 1u);
  clock_.AdvanceSeconds(kHour);
  Frame(1.5f);
  EXPECT_EQ(calls_.back(), "later");
  EXPECT_EQ(utility_->DateTimerCount(), 0u);
}

TEST_F(UtilityTest, TestsAboutOnceASecondOfUnscaledTime) {
  struct Case {
    float dt;
    int frames;
    int checks;
  };
  // A check needs more than one second since the last one.
  const Case cases[] = {{0.5f, 2, 0}, {0.5f, 3, 1}, {0.5f, 6, 2}, {1.0f, 2, 1}, {0.25f, 12, 2}};
  // For 0.25 s frames the checks come at 1.25 s and 2.5 s, and 3 s is only half a second after the
  // last, hence 2. The counts assume time starting at 0, so each case gets its own runtime and
  // utility.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dt << " x " << c.frames);
    Engine::Runtime runtime;
    auto* utility = Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
    int checks = 0;
    // An interval of 0 is due at every check once time has moved on, so this counts the checks
    // themselves.
    utility->AddUpdateTimer(0.0f, [&] { ++checks; });
    Engine::Time::SetTimeScale(0.0f);  // a pause dialog does not stop them
    runtime.RunFrames(c.frames, c.dt);
    EXPECT_EQ(checks, c.checks);
  }
}

TEST_F(UtilityTest, FiresADateTimerAtTheFirstCheckAfterLocalMidnight) {
  struct Case {
    const char* zone;
    int utcOffset;
  };
  const Case cases[] = {{"UTC", 0}, {"UTC+8", 8 * kHour}, {"UTC-5", -5 * kHour}, {"UTC+5:45", 20700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Engine::FakeClock clock(0, c.utcOffset);
    Engine::ScopedClockSource pin(clock);
    Engine::Runtime runtime;
    auto* utility = Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
    // Start at 23:59:57 local time.
    clock.SetNowUnixSeconds(Engine::WallClock::FromLocal({2024, 3, 9, 23, 59, 57}));
    // The second after 23:59:59 is the next local midnight; the two checks below confirm the day
    // and the stamp in each zone.
    const std::int64_t tomorrow = SUtility::Stamp_Today_23_59_59() + 1;
    EXPECT_EQ(Engine::WallClock::ToLocal(tomorrow).day, 10);
    EXPECT_EQ(tomorrow, SUtility::Stamp_Date_00_00_00({2024, 3, 10, 15, 0, 0}));
    int fired = 0;
    utility->AddTimer(tomorrow, [&] { ++fired; });
    std::vector<int> firedAtSecond;
    for (int second = 1; second <= 5; ++second) {
      clock.AdvanceSeconds(1);
      // Slightly over a second, since a step of exactly 1 s would not pass the strict comparison.
      // Every step thus brings a check while the wall clock moves one whole second, and midnight
      // falls on the third.
      runtime.Step(1.01f);
      firedAtSecond.push_back(fired);
    }
    // 23:59:58, 23:59:59, 00:00:00 ...
    EXPECT_EQ(firedAtSecond, (std::vector<int>{0, 0, 1, 1, 1}));
  }
}

TEST_F(UtilityTest, IntervalTimersFireOnceTheirIntervalHasPassedInTheOrderAdded) {
  const TimerId first = utility_->AddUpdateTimer(2.0f, Note("first"));
  utility_->AddUpdateTimer(2.0f, Note("second"));
  utility_->AddUpdateTimer(5.0f, Note("slow"));
  EXPECT_EQ(utility_->UpdateTimerCount(), 2u);
  // Checks at 1.5, 3, 4.5 and 6 seconds of unscaled time.
  std::vector<std::vector<std::string>> perCheck;
  // The 2 s callbacks are not due at 1.5 s, fire at 3 s, are only 1.5 s old at 4.5 s and fire
  // again at 6 s. The 5 s one is first due at the 6 s check.
  for (int check = 0; check < 4; ++check) {
    calls_.clear();
    Frame(1.5f);
    perCheck.push_back(calls_);
  }
  EXPECT_EQ(perCheck, (std::vector<std::vector<std::string>>{
                          {}, {"first", "second"}, {}, {"first", "second", "slow"}}));
  calls_.clear();
  utility_->RemoveUpdateTimer(2.0f, first);
  utility_->RemoveUpdateTimer(7.0f, first);  // unknown interval: nothing
  // These checks fall at 7.5 s and 9 s. The 2 s interval last fired at 6 s, so only the second
  // check fires it, and the 5 s one is not due in either.
  Frame(1.5f);
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"second"}));
}

TEST_F(UtilityTest, RemovedTimersDoNotFire) {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  const TimerId gone = utility_->AddTimer(now, Note("gone"));
  utility_->AddTimer(now, Note("kept"));
  const TimerId alone = utility_->AddTimer(now + 1, Note("alone"));
  utility_->RemoveTimer(now, gone);
  // The frame below moves the wall clock by one second, which would make this timer due, so its
  // silence shows that the removal worked.
  utility_->RemoveTimer(now + 1, alone);
  utility_->RemoveTimer(now + 99, alone);  // unknown stamp: nothing
  EXPECT_EQ(utility_->DateTimerCount(), 1u);
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"kept"}));
}

TEST_F(UtilityTest, AThrowingCallbackNeitherRepeatsTheOthersNorHoldsThemUp) {
  Engine::LogCapture log;
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  utility_->AddTimer(now - 1, Note("before"));
  utility_->AddTimer(now - 1, [] { throw std::runtime_error("timer broke"); });
  utility_->AddTimer(now - 1, Note("after"));
  utility_->AddTimer(now, Note("next entry"));
  utility_->AddUpdateTimer(1.0f, [] { throw std::runtime_error("interval broke"); });
  utility_->AddUpdateTimer(1.0f, Note("interval"));
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"before", "after", "next entry", "interval"}));
  EXPECT_TRUE(log.Contains("timer broke"));
  EXPECT_TRUE(log.Contains("interval broke"));
  calls_.clear();
  // A second check shows that the date timers, the throwing one included, are spent after one run,
  // while the interval keeps firing beside its throwing neighbour.
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"interval"}));
  EXPECT_EQ(utility_->DateTimerCount(), 0u);
}

TEST_F(UtilityTest, CallbacksMayChangeTheTimersWhileTheyRun) {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  // Declared ahead and captured by reference, because the id is known only after AddUpdateTimer
  // returns.
  TimerId self;
  self = utility_->AddUpdateTimer(1.0f, [&] {
    calls_.push_back("self");
    utility_->RemoveUpdateTimer(1.0f, self);
    utility_->AddTimer(now, Note("added"));
  });
  utility_->AddTimer(now, [&] { utility_->AddTimer(now, Note("re-added")); });
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"self"}));
  // Date timers run before interval timers, so in the first check "re-added" was queued before
  // "added". Both share a stamp already being handled or passed, and so wait for this check.
  Frame(1.5f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"self", "re-added", "added"}));
  EXPECT_EQ(utility_->UpdateTimerCount(), 0u);
}

TEST_F(UtilityTest, NothingFiresBeforeTheReadyCheckPasses) {
  bool ready = false;
  utility_->SetReadyCheck([&] { return ready; });
  utility_->AddTimer(SUtility::Stamp_NowDateTime(), Note("date"));
  utility_->AddUpdateTimer(1.0f, Note("interval"));
  runtime_.RunFrames(10, 1.0f);
  EXPECT_TRUE(calls_.empty());
  ready = true;
  // The blocked frames did not restart the check period, so even a frame of 0.1 s is enough for a
  // check once ready is true.
  Frame(0.1f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"date", "interval"}));
}

TEST_F(UtilityTest, DelayWaitsForScaledTime) {
  utility_->Delay(Note("delayed"), 1.0f);
  utility_->Delay(nullptr, 0.5f);
  Engine::Time::SetTimeScale(0.0f);
  runtime_.RunFrames(10, 0.25f);
  EXPECT_TRUE(calls_.empty());
  Engine::Time::SetTimeScale(1.0f);
  // Frozen frames add nothing to the wait, so 0.75 s have passed here: enough for the null
  // callback's 0.5 s, which must pass without effect, but not for the 1 s delay.
  runtime_.RunFrames(3, 0.25f);
  EXPECT_TRUE(calls_.empty());
  runtime_.RunFrames(2, 0.25f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"delayed"}));
}

// The frames add up to 1 s, twice the delay, so the callback would have run had the routine
// outlived its object.
TEST_F(UtilityTest, DelayStopsWithItsObject) {
  utility_->Delay(Note("delayed"), 0.5f);
  Engine::Destroy(&utility_->GetSceneObject());
  runtime_.RunFrames(4, 0.25f);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(UtilityTest, PauseRecordsTheExitTimeAndResumeHandsItOn) {
  std::vector<std::int64_t> resumedWith;
  utility_->SetPauseHandler(Note("paused"));
  utility_->SetResumeHandler([&](std::int64_t& exitTime) {
    resumedWith.push_back(exitTime);
    exitTime = 42;
  });
  // The exit time is still 0, which is how a resume without an earlier pause is told apart.
  runtime_.Pause(false);  // never paused: nothing to hand on
  EXPECT_TRUE(resumedWith.empty());
  EXPECT_EQ(utility_->ExitTime(), 0);
  runtime_.Pause(true);
  EXPECT_EQ(calls_, (std::vector<std::string>{"paused"}));
  EXPECT_EQ(utility_->ExitTime(), kNoonUtc);
  runtime_.Pause(false);
  EXPECT_EQ(resumedWith, (std::vector<std::int64_t>{kNoonUtc}));
  // The handler wrote 42 through its reference, and that replaces the recorded pause stamp.
  EXPECT_EQ(utility_->ExitTime(), 42);
}

TEST_F(UtilityTest, RefusesAnIntervalThatIsNoDuration) {
  Engine::LogCapture log;
  // The negative value fails the range test; NaN compares false with everything, so only the
  // finiteness test catches it.
  for (float interval : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(utility_->AddUpdateTimer(interval, Note("never")));
  }
  EXPECT_EQ(utility_->UpdateTimerCount(), 0u);
  EXPECT_TRUE(log.Contains("refused"));
}

}  // namespace
