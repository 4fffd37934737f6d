// The game module's start, its day change, its pause and quit saves and its save-file value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game_module.h"
#include "client/game_module_test_fixture.h"
#include "foundation/json/j_object.h"
#include "foundation/storage/player_prefs_aes.h"
#include "foundation/util/s_utility.h"

namespace GameClient {
namespace {

using TavPlugin::PlayerPrefsAES;
using TavPlugin::Data::Json::JObject;
using Testing::GameModuleTest;
using Testing::kDay;
using Testing::kNoon;
using Testing::LevelTable;

// 2024-03-09 23:59:59 UTC, the end of the fixture's day.
constexpr std::int64_t kEndOfDay = 1710028799;

// The stamp is written as a bare JSON number, because a string in its place is treated like no
// value at all, as the "soon" case below shows.
std::string SaveWithDayEnd(std::int64_t stamp) {
  return R"({"ModGame": {"TodayTime235959": )" + std::to_string(stamp) + "}}";
}

// The clock moves before Init, so kNoon + 90 can only come from a stamp taken when the module
// starts, not when the fixture builds it. The stats arrive in order: entry 0 is the first start
// date, entry 1 the play day count.
TEST_F(GameModuleTest, InitStampsTheStartAndReportsThePlayDay) {
  clock_.AdvanceSeconds(90);
  Init(LevelTable(3));
  EXPECT_EQ(module_->RunAppTime(), kNoon + 90);
  EXPECT_EQ(module_->LastShowInterAdsTime(), kNoon + 90);
  EXPECT_EQ(module_->PlayedDate(), 1);
  ASSERT_EQ(stats_.size(), 2u);
  EXPECT_EQ(stats_[1].id, "UserProperty");
  EXPECT_EQ(stats_[1].params, (GameModule::StatParams{{"PlayDays", 1}}));
}

// The second Init runs three days later on the same preference store. The stored date must win
// over the new day, and the only stat left is PlayDays. It is still 1, because an empty save takes
// the new day as its own and no day change is seen.
TEST_F(GameModuleTest, TheFirstStartDateIsStoredAndReportedOnlyOnce) {
  Init(LevelTable(3));
  EXPECT_EQ(module_->FirstOpenGameTime(), "2024-03-09");
  ASSERT_FALSE(stats_.empty());
  EXPECT_EQ(stats_[0].id, "UserProperty");
  EXPECT_EQ(stats_[0].params, (GameModule::StatParams{{"FirstOpen_Date", std::string("2024-03-09")}}));
  module_->Destroy();

  stats_.clear();
  clock_.AdvanceSeconds(3 * kDay);
  Init(LevelTable(3));
  EXPECT_EQ(module_->FirstOpenGameTime(), "2024-03-09");
  EXPECT_EQ(StatIds(), std::vector<std::string>{"UserProperty"});
  EXPECT_EQ(stats_[0].params, (GameModule::StatParams{{"PlayDays", 1}}));
}

// The "stored" case expects a day end two days old to come back unchanged, so starting the module
// must not run the day check by itself. The two malformed saves fall back to the end of the
// clock's day, just as the empty one does.
TEST_F(GameModuleTest, TheEndOfTheDayComesFromTheSaveOrIsToday) {
  struct Case {
    const char* name;
    std::string save;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"fresh save", "{}", kEndOfDay},
      {"stored", SaveWithDayEnd(kEndOfDay - 2 * kDay), kEndOfDay - 2 * kDay},
      {"section not an object", R"({"ModGame": 5})", kEndOfDay},
      {"member not a number", R"({"ModGame": {"TodayTime235959": "soon"}})", kEndOfDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init(LevelTable(1), c.save);
    EXPECT_EQ(module_->TodayTime235959(), c.expected);
    module_->Destroy();
  }
}

TEST_F(GameModuleTest, TheSaveValueRoundTripsThroughModGame) {
  Init(LevelTable(1), SaveWithDayEnd(kEndOfDay - kDay));
  EXPECT_EQ(module_->ToJsonKey(), "ModGame");
  auto save = TavPlugin::Data::Json::MakeToken<JObject>();
  save->Set(module_->ToJsonKey(), module_->ToJsonValue());
  EXPECT_EQ(save->ToString(), R"({"ModGame":{"TodayTime235959":1709942399}})");
  module_->Destroy();

  // A second module reads the whole save object and finds its own section by key. One day before
  // kEndOfDay is 1710028799 - 86400 = 1709942399, the number in the text above.
  auto* other = Engine::SceneObject::Create("Other")->AddComponent<GameModule>();
  other->SetLinks(RecordingLinks());
  other->InitForGame(JObject::Parse(save->ToString()));
  EXPECT_EQ(other->TodayTime235959(), kEndOfDay - kDay);
  other->Destroy();
}

// Noon to kEndOfDay is 43199 seconds. Advancing by that much lands on 23:59:59 and is still the
// same day; one second more is midnight and counts as a change. A stored day end that lies ahead
// of the clock gives no change until the clock passes it.
TEST_F(GameModuleTest, TheDayChangesOnTheFirstCheckOfANewLocalDay) {
  struct Case {
    const char* name;
    std::int64_t storedDayEnd;
    std::int64_t advance;
    bool changes;
  };
  const Case cases[] = {
      {"same day", kEndOfDay, 0, false},
      {"last second of the day", kEndOfDay, kEndOfDay - kNoon, false},
      {"first second of the next day", kEndOfDay, kEndOfDay - kNoon + 1, true},
      {"a week away", kEndOfDay, 7 * kDay, true},
      {"a save from days ago", kEndOfDay - 3 * kDay, 0, true},
      {"a day end in the future (clock set back)", kEndOfDay + 5 * kDay, kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases moved the clock and may have cleared the flag, so both are put back. The new
    // module starts its day count at 1 again, which the PlayedDate check relies on.
    clock_.SetNowUnixSeconds(kNoon);
    PlayerPrefsAES::SetBool("IsFirstPraise", true);
    FreshModule();
    Init(LevelTable(1), SaveWithDayEnd(c.storedDayEnd));
    clock_.AdvanceSeconds(c.advance);
    // Zeroed after Init, so that only saves caused by the day check are counted.
    saves_ = 0;
    EXPECT_EQ(module_->IsTomorrow(), c.changes);
    EXPECT_EQ(module_->IsFirstPraise(), !c.changes);
    EXPECT_EQ(module_->PlayedDate(), c.changes ? 2 : 1);
    EXPECT_EQ(saves_, c.changes ? 1 : 0);
    if (c.changes) {
      EXPECT_EQ(module_->TodayTime235959(), SUtility::Stamp_Today_23_59_59());
      // The first call moved the day end to today's, so a second call at the same time finds
      // nothing new.
      EXPECT_FALSE(module_->IsTomorrow());  // once a day
    } else {
      EXPECT_EQ(module_->TodayTime235959(), c.storedDayEnd);
    }
    module_->Destroy();
  }
}

TEST_F(GameModuleTest, TheTimerUtilityChecksTheDayEverySecondUntilDestroy) {
  Init(LevelTable(1));
  EXPECT_EQ(utility_->UpdateTimerCount(), 1u);
  clock_.SetNowUnixSeconds(kEndOfDay + 1);
  // Three frames of 0.6 seconds make 1.8 seconds, enough for a one-second timer to fire. The wall
  // clock was set by hand above; the frames only drive the timer.
  runtime_.RunFrames(3, 0.6f);
  EXPECT_EQ(module_->PlayedDate(), 2);
  EXPECT_FALSE(module_->IsFirstPraise());

  module_->Destroy();
  EXPECT_EQ(utility_->UpdateTimerCount(), 0u);
  // Another day passes and frames run, yet the count stays at 2, because Destroy took the timer
  // out of the utility.
  clock_.AdvanceSeconds(kDay);
  runtime_.RunFrames(3, 0.6f);
  EXPECT_EQ(module_->PlayedDate(), 2);
}

TEST_F(GameModuleTest, PauseAndQuitRunTheDayCheckThenSaveTheEndOfToday) {
  Init(LevelTable(1), SaveWithDayEnd(kEndOfDay - kDay));
  saves_ = 0;
  runtime_.Pause(true);
  EXPECT_EQ(module_->PlayedDate(), 2);  // yesterday's save: the pause found the new day
  EXPECT_EQ(module_->TodayTime235959(), kEndOfDay);
  EXPECT_EQ(saves_, 2);  // the day change's save and the pause's own
  runtime_.Pause(false);

  // Zeroed after the resume, so the count covers the quit alone. The pause already moved the day
  // end to today, which leaves one save instead of two.
  saves_ = 0;
  runtime_.Quit();  // destroys every object, the module's too
  EXPECT_EQ(saves_, 1);
}

TEST_F(GameModuleTest, AModuleDestroyedWithItsObjectLeavesNothingInTheUtility) {
  Init(LevelTable(1));
  // The object goes without a call to the module's Destroy, so the timer has to be removed by the
  // module's own teardown; otherwise the utility would keep calling into a dead object. module_
  // must not be used after this line.
  runtime_.DestroyImmediate(&module_->GetSceneObject());
  EXPECT_EQ(utility_->UpdateTimerCount(), 0u);
  saves_ = 0;
  runtime_.Pause(true);
  EXPECT_EQ(saves_, 0);
}

// Here the scene object stays alive and still gets the pause; it is the module that must ignore it
// once destroyed.
TEST_F(GameModuleTest, AfterDestroyAPauseNoLongerReachesTheModule) {
  Init(LevelTable(1));
  module_->Destroy();
  saves_ = 0;
  runtime_.Pause(true);
  EXPECT_EQ(saves_, 0);
}

}  // namespace
}  // namespace GameClient
