// The seven-day sign-in in a real client, in a pinned time zone (UTC+8): its status by the local
// day of the last sign-in, what a sign-in pays and saves, and what a kill in its middle leaves.
#include "client/daily_sign_module.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/testing/reward_test_world.h"
#include "engine/log.h"
#include "engine/testing/zone_clock.h"

namespace GameClient::Testing {
namespace {

// Returns a complete save document that holds only the sign-in section. Callers that need further
// sections cut off its opening brace and put their own text in front.
std::string SignSection(std::int64_t lastSignTime, std::int64_t dayNum) {
  return R"({"ModDailySign": {"LastSignTime": )" + std::to_string(lastSignTime) + R"(, "DayNum": )" +
         std::to_string(dayNum) + "}}";
}

class DailySignTest : public RewardTestWorld {
 protected:
  // Needs a started client with the sign-in module: both pointers are dereferenced unchecked. The
  // accessor shares its name with the module's method, hence calls such as Sign().Sign(false).
  DailySignModule& Sign() { return *Client::Ins()->Sign(); }
  Client* Start() { return StartClientWith({ModuleSlot::Sign}); }
};

// Now is 2024-03-09 15:00:00 local time.
TEST_F(DailySignTest, StatusFollowsTheLocalDayOfTheLastSignIn) {
  // The rows sit on both sides of the two midnights that matter, the start of 9 March and the
  // start of 8 March. One second earlier than either gives a different status.
  const struct {
    const char* name;
    std::int64_t lastSignTime;
    DailyStatus status;
  } cases[] = {
      {"never", 0, DailyStatus::CanGet},
      {"today at 00:00:00", Local(2024, 3, 9, 0, 0, 0), DailyStatus::AlreadyGet},
      {"today a moment ago", Local(2024, 3, 9, 14, 59, 59), DailyStatus::AlreadyGet},
      {"yesterday at 23:59:59", Local(2024, 3, 8, 23, 59, 59), DailyStatus::CanGet},
      {"yesterday at 00:00:00", Local(2024, 3, 8, 0, 0, 0), DailyStatus::CanGet},
      {"the day before yesterday at 23:59:59", Local(2024, 3, 7, 23, 59, 59), DailyStatus::Break},
      {"a month ago", Local(2024, 2, 9, 12, 0, 0), DailyStatus::Break},
      {"later than now: the clock was set back", Local(2024, 3, 12, 9, 0, 0), DailyStatus::AlreadyGet},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    DailySignModule module;
    // Day 3 is below the end of the cycle, so CheckSign leaves it alone and the status depends on
    // the stamp only.
    InitFromSave(module, SignSection(each.lastSignTime, 3));
    EXPECT_EQ(module.DailyStatus(), each.status);
    EXPECT_EQ(module.IsCanSign(), each.status != DailyStatus::AlreadyGet);
  }
}

// New York, 2024-11-04 10:00 local time: the day before was 25 hours long (DST ended).
TEST(DailySignZoneTest, YesterdayIsTheLocalDayBeforeAlsoWhenItWasLongerThan24Hours) {
  Engine::Testing::ZoneClock zone("America/New_York", 1730732400);
  // Declared after the zone clock, so it is destroyed first and never refers to a clock that is
  // gone.
  Engine::ScopedClockSource scope(zone);
  // Today's midnight less 86400 s would be 1730610000, an hour after yesterday's real midnight at
  // 1730606400. With that bound the second row would come out as Break, so these rows hold the
  // module to calendar days.
  const struct {
    const char* name;
    std::int64_t lastSignTime;
    DailyStatus status;
  } cases[] = {
      {"today at 00:00:00", 1730696400, DailyStatus::AlreadyGet},
      {"yesterday at 00:00:00, 25 hours before today", 1730606400, DailyStatus::CanGet},
      {"the day before yesterday at 23:59:59", 1730606399, DailyStatus::Break},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    DailySignModule module;
    InitFromSave(module, SignSection(each.lastSignTime, 3));
    EXPECT_EQ(module.DailyStatus(), each.status);
  }
}

TEST_F(DailySignTest, ASaveWithoutTheSectionOrWithADayOutOfRangeStartsWithinTheCycle) {
  // In the rows that have a stamp it is kept as saved, and only the day is corrected: 12 becomes 7
  // and -3 becomes 0. Whether the 7 then survives depends on the stamp, because Init runs
  // CheckSign after the clamp.
  const struct {
    const char* name;
    std::string save;
    int dayNum;
    std::int64_t lastSignTime;
  } cases[] = {
      {"no section", "{}", 0, 0},
      {"an empty section", R"({"ModDailySign": {}})", 0, 0},
      {"a day past the cycle, signed today", SignSection(Local(2024, 3, 9, 8, 0, 0), 12), 7,
       Local(2024, 3, 9, 8, 0, 0)},
      // Clamped to 7, then a later day starts a new cycle.
      {"a day past the cycle, signed before", SignSection(Local(2024, 3, 8, 8, 0, 0), 12), 0,
       Local(2024, 3, 8, 8, 0, 0)},
      {"a negative day", SignSection(Local(2024, 3, 8, 8, 0, 0), -3), 0, Local(2024, 3, 8, 8, 0, 0)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    DailySignModule module;
    InitFromSave(module, each.save);
    EXPECT_EQ(module.DayNum, each.dayNum);
    EXPECT_EQ(module.LastSignTime, each.lastSignTime);
  }
}

TEST_F(DailySignTest, SigningPaysTheNextDayOnceAndSavesTheDayWithTheCoinsInOneWrite) {
  const std::int64_t now = Local(2024, 3, 9, 15, 0, 0);
  // The amount paid is the row of the day after dayNum, doubled after a video: day 6 with a video
  // signs day 7 and pays 700 * 2 = 1400. The two refused rows keep their day and pay 0.
  const struct {
    const char* name;
    std::int64_t lastSignTime;
    int dayNum;
    bool isAdSign;
    int daySigned;  // 0: none
    int paid;
    int dayAfter;
  } cases[] = {
      {"never signed", 0, 0, false, 1, 100, 1},
      {"never signed, after a video", 0, 0, true, 1, 200, 1},
      {"yesterday, day 3", Local(2024, 3, 8, 21, 0, 0), 3, false, 4, 400, 4},
      {"yesterday, day 6, after a video", Local(2024, 3, 8, 21, 0, 0), 6, true, 7, 1400, 7},
      {"days missed: the cycle goes on", Local(2024, 3, 1, 21, 0, 0), 2, false, 3, 300, 3},
      {"day 7 yesterday: a new cycle", Local(2024, 3, 8, 21, 0, 0), 7, false, 1, 100, 1},
      {"day 7 today: nothing", Local(2024, 3, 9, 1, 0, 0), 7, true, 0, 0, 7},
      {"today already: nothing", Local(2024, 3, 9, 1, 0, 0), 2, false, 0, 0, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    NextCase();
    // substr(1) drops the section's opening brace, so its text continues the object begun with the
    // bag, and its closing braces end the whole document.
    WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 50}}, )" +
              SignSection(each.lastSignTime, each.dayNum).substr(1));
    ASSERT_NE(Start(), nullptr);
    // Called after the start, so that the writes and events counted below are those of the
    // sign-in.
    Record();
    const SignItemData* row = Sign().Sign(each.isAdSign);
    EXPECT_EQ(row != nullptr ? row->DayNum : 0, each.daySigned);
    EXPECT_EQ(Coins(), 50 + each.paid);
    EXPECT_EQ(Sign().DayNum, each.dayAfter);
    // A refused sign-in must not touch the save file at all, not even to write the same values
    // again.
    if (each.daySigned == 0) {
      EXPECT_TRUE(writes_.empty());
      continue;
    }
    EXPECT_EQ(Sign().DailyStatus(), DailyStatus::AlreadyGet);
    // The one write holds the coins, the day and the stamp together.
    ASSERT_EQ(writes_.size(), 1U);
    // Read from the recorded write, not from the running modules, which would show the right
    // values even if they had been saved in separate steps.
    EXPECT_EQ(SavedAmount(1, writes_[0]), 50 + each.paid);
    EXPECT_EQ(Saved("ModDailySign.DayNum", writes_[0])->OptLong(-1), each.dayAfter);
    EXPECT_EQ(Saved("ModDailySign.LastSignTime", writes_[0])->OptLong(-1), now);
    // The coin event's listener finds the new amount on disk.
    ASSERT_EQ(events_.size(), 1U);
    EXPECT_EQ(amountsOnDiskAtEvent_[0], 50 + each.paid);
  }
}

TEST_F(DailySignTest, AVideoEndingAfterAPlainSignInPaysNothingMore) {
  ASSERT_NE(Start(), nullptr);
  // The starting amount is read, not assumed, since this test prepares no bag of its own.
  const int before = Coins();
  Record();
  ASSERT_NE(Sign().Sign(false), nullptr);
  // The refused call asks for the doubled reward, so a missing check would show up as 200 more
  // coins and a second write.
  EXPECT_EQ(Sign().Sign(true), nullptr);
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(writes_.size(), 1U);
}

TEST_F(DailySignTest, EachDayOfTheCyclePaysOnceAndTheEighthDayStartsAgain) {
  ASSERT_NE(Start(), nullptr);
  // The eighth entry is 100 again: on 16 March the module still holds day 7 from the day before,
  // and CheckSign inside Sign sets it to 0 before the row is chosen.
  const int paidByDay[] = {100, 200, 300, 400, 500, 600, 700, 100};
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day + 1);
    SetLocalNow(2024, 3, 9 + day, 10, 0, 0);
    EXPECT_TRUE(Sign().IsCanSign());
    const int before = Coins();
    ASSERT_NE(Sign().Sign(false), nullptr);
    EXPECT_EQ(Coins(), before + paidByDay[day]);
    // 11:00 on the same local day, so time has passed but no midnight has.
    clock_.AdvanceSeconds(3600);
    EXPECT_FALSE(Sign().IsCanSign());
    EXPECT_EQ(Sign().Sign(true), nullptr) << "a second sign-in the same day";
    EXPECT_EQ(Coins(), before + paidByDay[day]);
  }
  EXPECT_EQ(Sign().DayNum, 1);
}

TEST_F(DailySignTest, TheSeventhDaySignedBeforeMidnightLetsTheDialogSignDayOneAfterIt) {
  // Six days signed, the last one yesterday, leave the seventh to be signed ten seconds before
  // midnight.
  WriteSave(SignSection(Local(2024, 3, 8, 12, 0, 0), 6));
  SetLocalNow(2024, 3, 9, 23, 59, 50);
  ASSERT_NE(Start(), nullptr);
  const int before = Coins();
  ASSERT_NE(Sign().Sign(false), nullptr);
  EXPECT_EQ(Sign().DayNum, 7);
  // The dialog stays open across midnight: its sign-in has no eighth row to pay.
  SetLocalNow(2024, 3, 10, 0, 0, 5);
  // Nothing but the call itself can start the new cycle here, as Init ran on the day before.
  // Without the CheckSign in Sign, the lookup for day 8 would return null.
  const SignItemData* row = Sign().Sign(false);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->DayNum, 1);
  EXPECT_EQ(Coins(), before + 700 + 100);
}

TEST_F(DailySignTest, WithoutABagOrItsCoinsNothingIsSigned) {
  {
    SCOPED_TRACE("no bag");
    // A client of the event bus and the sign-in only.
    Client* client = StartClientOf(DefaultsOf({ModuleSlot::Event, ModuleSlot::Sign}));
    ASSERT_NE(client, nullptr);
    Engine::LogCapture log;
    // Sign must find the bag missing before it moves the stamp or the day. The checks below would
    // otherwise see day 1 and AlreadyGet.
    EXPECT_EQ(client->Sign()->Sign(false), nullptr);
    EXPECT_EQ(client->Sign()->DayNum, 0);
    EXPECT_EQ(client->Sign()->DailyStatus(), DailyStatus::CanGet);
    EXPECT_TRUE(log.Contains("[DailySignModule]"));
    // Ended here because the next block starts another client with different tables.
    EndClient();
  }
  {
    SCOPED_TRACE("no Gold row");
    // With this table the bag exists but has no coin entry, so the refusal comes from the second
    // check in Sign, not from the missing bag.
    UseTables(std::string(kItemTableWithoutGold));
    ASSERT_NE(Start(), nullptr);
    Record();
    Engine::LogCapture log;
    EXPECT_EQ(Sign().Sign(false), nullptr);
    EXPECT_EQ(Sign().DayNum, 0);
    EXPECT_EQ(Sign().DailyStatus(), DailyStatus::CanGet);
    EXPECT_TRUE(writes_.empty());
    EXPECT_TRUE(log.Contains("[DailySignModule]"));
  }
}

// A child process (forked where it stands, so it writes this test's save folder) signs and is
// killed just before the save file is written, or just after; the next start sees the day
// unsigned and unpaid, or signed and paid, never one without the other.
TEST_F(DailySignTest, AKillDuringASignInLeavesItUndoneOrDone) {
  // Both cases begin with 50 coins and two days signed. Day 3 pays 300, so a completed sign-in
  // leaves 350 coins and day 3, and an undone one leaves 50 and day 2.
  const struct {
    const char* name;
    bool afterTheWrite;
    int coins;
    int dayNum;
  } cases[] = {{"before the write", false, 50, 2}, {"after the write", true, 350, 3}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EndClient();
    WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 50}}, )" +
              SignSection(Local(2024, 3, 8, 21, 0, 0), 2).substr(1));
    ASSERT_NE(Start(), nullptr);
    // The statement runs in a child process, and the exit predicate accepts only a death by
    // SIGKILL. A child that finished signing without being killed would fail the test.
    EXPECT_EXIT(
        {
          DieAtTheNextWrite(each.afterTheWrite);
          Sign().Sign(false);
        },
        testing::KilledBySignal(SIGKILL), "");
    // The parent's client never signed, and its memory still says day 2 whatever the child did. It
    // has to be ended and started anew to read what the child left on disk.
    EndClient();
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Coins(), each.coins);
    EXPECT_EQ(Sign().DayNum, each.dayNum);
    EXPECT_EQ(Sign().IsCanSign(), !each.afterTheWrite);
  }
}

}  // namespace
}  // namespace GameClient::Testing
