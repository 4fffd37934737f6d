// The lucky wheel in a real client: rewards by sector and multiplier, upgrades, spins, the new
// day, the saved values it trusts, and what a kill in the middle of a reward leaves.
#include "client/lucky_turn_module.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "client/game_module.h"
#include "client/testing/reward_test_world.h"
#include "engine/log.h"

namespace GameClient::Testing {
namespace {

// These are the numbers of ItemType's Gold, PropRevoke, PropMagic and PropShuffling, which also
// key the entries of "ModBag" in the save.
constexpr int kCoin = 1;
constexpr int kRevoke = 2;
constexpr int kMagic = 3;
constexpr int kShuffling = 4;

// Puts coins and nothing else into the bag, so a prop found in a later write must come from the
// reward. The wheel text is inserted as it stands and has to be a complete JSON value.
std::string WheelSave(int coins, const std::string& wheel) {
  return R"({"ModBag": {"1": {"ID": 1, "Amount": )" + std::to_string(coins) + R"(}}, "ModLuckyTurn": )" +
         wheel + "}";
}

// std::to_string writes six decimals (2.5 becomes 2.500000), and half steps are exact in binary,
// so the tests can compare multipliers with plain equality.
std::string Multiplier(float upgradeTimes) {
  return R"({"TodayTurnTimes": 2, "LastTurnTime": 0, "UpgradeTimes": )" + std::to_string(upgradeTimes) + "}";
}

// Wheel() dereferences the client without a check, so a test must have started one first; hence
// the ASSERT_NE around each start.
class LuckyTurnTest : public RewardTestWorld {
 protected:
  LuckyTurnModule& Wheel() { return *Client::Ins()->LuckyTurn(); }
  Client* Start() { return StartClientWith({ModuleSlot::LuckyTurn}); }
};

// Guards the total that the weights are measured against: 20 + 40 + 3 + 5 + 30 + 10 = 108.
// Changing one weight changes every sector's chance.
TEST_F(LuckyTurnTest, TheSixSectorsWeighOneHundredAndEight) {
  int weights = 0;
  for (const LuckyTurnItemData& sector : LuckyTurnModule::arrTurnData())
    weights += sector.Probability;
  EXPECT_EQ(weights, 108);
}

// Each row starts from 1000 coins and takes one reward, then checks memory, events, disk and
// toast. A refused index has to leave all of them untouched.
TEST_F(LuckyTurnTest, ARewardGrantsTheSectorTimesTheMultiplierAndResetsItInTheSameWrite) {
  // The expected numbers are Count x multiplier: sector 2 at 3 gives 1500 x 3 = 4500, so the coins
  // go from 1000 to 5500; sector 3 at 3 gives 10 x 3 = 30 of each prop. The events are listed in
  // the order GetReward adds the props, which differs from the order of their numbers.
  const struct {
    const char* name;
    float multiplier;
    int index;
    bool granted;
    int coins;  // added
    int props;  // added to each prop
    std::vector<AmountEvent> events;
  } cases[] = {
      {"sector 0 at 1", 1.0f, 0, true, 150, 0, {{kCoin, 1000, 1150}}},
      {"sector 0 at 1.5: truncated", 1.5f, 0, true, 225, 0, {{kCoin, 1000, 1225}}},
      {"sector 1 at 2.5", 2.5f, 1, true, 125, 0, {{kCoin, 1000, 1125}}},
      {"sector 2 at 3", 3.0f, 2, true, 4500, 0, {{kCoin, 1000, 5500}}},
      {"sector 5 at 2", 2.0f, 5, true, 400, 0, {{kCoin, 1000, 1400}}},
      {"the props at 3: magic, revoke, shuffling",
       3.0f,
       3,
       true,
       0,
       30,
       {{kMagic, 0, 30}, {kRevoke, 0, 30}, {kShuffling, 0, 30}}},
      {"below the wheel", 2.0f, -1, false, 0, 0, {}},
      {"past the wheel", 2.0f, 6, false, 0, 0, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    NextCase();
    WriteSave(WheelSave(1000, Multiplier(each.multiplier)));
    ASSERT_NE(Start(), nullptr);
    // Starts after the client is up, so the lists checked below hold what the reward causes and
    // not what the start does.
    Record();
    const LuckyTurnItemData* sector = Wheel().GetReward(each.index);
    EXPECT_EQ(sector != nullptr, each.granted);
    EXPECT_EQ(Coins(), 1000 + each.coins);
    EXPECT_EQ(events_, each.events);
    // Every listener finds its new amount on disk.
    ASSERT_EQ(amountsOnDiskAtEvent_.size(), events_.size());
    for (std::size_t i = 0; i < events_.size(); ++i)
      EXPECT_EQ(amountsOnDiskAtEvent_[i], events_[i].newAmount) << "event " << i;
    // Indexes -1 and 6 lie just outside the six sectors; the multiplier of 2 must survive, since
    // nothing was paid for it.
    if (!each.granted) {
      EXPECT_TRUE(writes_.empty());
      EXPECT_EQ(Wheel().UpgradeTimes, each.multiplier);
      EXPECT_TRUE(tips_.empty());
      continue;
    }
    // Compares addresses: the result has to point into the shared table, not at a copy.
    EXPECT_EQ(sector, &LuckyTurnModule::arrTurnData()[static_cast<std::size_t>(each.index)]);
    EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);
    // One write: the amounts and the multiplier back at 1 together.
    ASSERT_EQ(writes_.size(), 1U);
    EXPECT_EQ(SavedAmount(kCoin, writes_[0]), 1000 + each.coins);
    // -1 stands for an item the written file does not hold, so a coin sector must not leave prop
    // entries behind.
    for (const int prop : {kRevoke, kMagic, kShuffling})
      EXPECT_EQ(SavedAmount(prop, writes_[0]), each.props == 0 ? -1 : each.props) << "item " << prop;
    EXPECT_EQ(Saved("ModLuckyTurn.UpgradeTimes", writes_[0])->OptDouble(-1), 1.0);
    // One toast: the coin toast, or the props' toast, with the amount granted.
    const std::string tip = each.props != 0 ? std::to_string(each.props) + " of each prop"
                                            : "+" + std::to_string(each.coins) + " coins";
    EXPECT_EQ(tips_, std::vector<std::string>{tip});
  }
}

// Covers the refusal inside a valid index: the sector exists, but there is no coin entry to pay
// into.
TEST_F(LuckyTurnTest, WithoutTheBagsCoinsACoinSectorGrantsNothingAndKeepsTheMultiplier) {
  UseTables(std::string(kItemTableWithoutGold));
  WriteSave(R"({"ModLuckyTurn": )" + Multiplier(2.0f) + "}");
  ASSERT_NE(Start(), nullptr);
  Record();
  // Created after the start, so a line logged by the module during Init cannot satisfy the check
  // at the end.
  Engine::LogCapture log;
  EXPECT_EQ(Wheel().GetReward(0), nullptr);
  EXPECT_EQ(Wheel().UpgradeTimes, 2.0f);
  EXPECT_TRUE(writes_.empty());
  EXPECT_TRUE(tips_.empty());
  EXPECT_TRUE(log.Contains("[LuckyTurnModule]"));
}

// Success means one write with both new values; a refusal means no write at all, whether for lack
// of coins or because of the cap.
TEST_F(LuckyTurnTest, AnUpgradePaysAndRaisesTheMultiplierInOneWriteOrChangesNothing) {
  // The rows sit on the limits: 150 coins are just enough and leave 0, 149 are one too few, 2.5 +
  // 0.5 lands exactly on the cap, and 3 is already there.
  const struct {
    const char* name;
    int coins;
    float before;
    bool raised;
    float after;
    int coinsAfter;
    int coinDialogs;
  } cases[] = {
      {"from 1", 150, 1.0f, true, 1.5f, 0, 0},
      {"from 2.5 to the cap", 1000, 2.5f, true, 3.0f, 850, 0},
      {"149 coins: the coin dialog", 149, 1.0f, false, 1.0f, 149, 1},
      {"at the cap no coins are taken", 1000, 3.0f, false, 3.0f, 1000, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    NextCase();
    WriteSave(WheelSave(each.coins, Multiplier(each.before)));
    ASSERT_NE(Start(), nullptr);
    Record();
    EXPECT_EQ(Wheel().Upgrade(), each.raised);
    EXPECT_EQ(Wheel().UpgradeTimes, each.after);
    EXPECT_EQ(Coins(), each.coinsAfter);
    EXPECT_EQ(coinDialogs_, each.coinDialogs);
    // The toast belongs to the refusal for lack of coins. The row at the cap expects neither
    // dialog nor toast, because Upgrade returns before it looks at the bag.
    EXPECT_EQ(tips_, each.coinDialogs == 0 ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Not enough coins"});
    if (!each.raised) {
      EXPECT_TRUE(writes_.empty());
      continue;
    }
    ASSERT_EQ(writes_.size(), 1U);
    EXPECT_EQ(SavedAmount(kCoin, writes_[0]), each.coinsAfter);
    EXPECT_EQ(Saved("ModLuckyTurn.UpgradeTimes", writes_[0])->OptDouble(-1), each.after);
  }
}

// Starts at 4 so that the count reaches MAX_TURNTIMES; the values are checked in memory and again
// in the single write.
TEST_F(LuckyTurnTest, ASpinIsCountedStampedAndSaved) {
  WriteSave(WheelSave(0, R"({"TodayTurnTimes": 4})"));
  ASSERT_NE(Start(), nullptr);
  Record();
  Wheel().Turn();
  EXPECT_EQ(Wheel().TodayTurnTimes, 5);
  // Compared for equality, so the test world's clock has to stand at this local time when Turn
  // runs.
  EXPECT_EQ(Wheel().LastTurnTime, Local(2024, 3, 9, 15, 0, 0));
  ASSERT_EQ(writes_.size(), 1U);
  EXPECT_EQ(Saved("ModLuckyTurn.TodayTurnTimes", writes_[0])->OptLong(-1), 5);
  EXPECT_EQ(Saved("ModLuckyTurn.LastTurnTime", writes_[0])->OptLong(-1), Local(2024, 3, 9, 15, 0, 0));
}

// Checks the clamps in Init: 7.5 comes down to 3, 0.25 and -2 come up to 1, and -4 spins read as
// 0, while 3 spins and 2.5 pass unchanged.
TEST_F(LuckyTurnTest, SavedValuesAreReadWithinTheirRange) {
  const struct {
    const char* name;
    std::string save;
    int turns;
    float multiplier;
  } cases[] = {
      {"no section", "{}", 0, 1.0f},
      {"an empty section", R"({"ModLuckyTurn": {}})", 0, 1.0f},
      {"as saved", R"({"ModLuckyTurn": {"TodayTurnTimes": 3, "UpgradeTimes": 2.5}})", 3, 2.5f},
      {"negative spins", R"({"ModLuckyTurn": {"TodayTurnTimes": -4}})", 0, 1.0f},
      {"a multiplier past the cap", R"({"ModLuckyTurn": {"UpgradeTimes": 7.5}})", 0, 3.0f},
      {"a multiplier below 1", R"({"ModLuckyTurn": {"UpgradeTimes": 0.25}})", 0, 1.0f},
      {"a negative multiplier", R"({"ModLuckyTurn": {"UpgradeTimes": -2}})", 0, 1.0f},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // A module of its own, without the client's, is enough here because the ranges are applied
    // within Init.
    LuckyTurnModule module;
    InitFromSave(module, each.save);
    EXPECT_EQ(module.TodayTurnTimes, each.turns);
    EXPECT_EQ(module.UpgradeTimes, each.multiplier);
    // Needed before the module goes out of scope: its new-day listener still points at it.
    module.Destroy();
  }
}

TEST_F(LuckyTurnTest, ANewDayResetsSpinsAndMultiplierAlsoAfterTheAppWasClosedOverMidnight) {
  // The last run ended on the 8th; this one starts on the 9th.
  WriteSave(R"({"ModGame": {"TodayTime235959": )" + std::to_string(Local(2024, 3, 8, 23, 59, 59)) +
            R"(}, "ModLuckyTurn": {"TodayTurnTimes": 5, "LastTurnTime": 0, "UpgradeTimes": 2.5}})");
  AddTimerUtility();
  // The Game slot is filled as well, since the reset comes from the game module's event and not
  // from the wheel.
  ASSERT_NE(StartClientWith({ModuleSlot::Game, ModuleSlot::LuckyTurn}), nullptr);
  // The reset arrives while the client is stepped; the limit of 600 turns a reset that never comes
  // into a failure instead of an endless wait.
  ASSERT_TRUE(StepUntil([&] { return Wheel().TodayTurnTimes == 0; }, 600));
  EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);
  // The game module saves right after the event.
  EXPECT_EQ(Saved("ModLuckyTurn.TodayTurnTimes")->OptLong(-1), 0);
  EXPECT_EQ(Saved("ModLuckyTurn.UpgradeTimes")->OptDouble(-1), 1.0);

  // And again at the next midnight while playing.
  Wheel().Turn();
  // With the spin just recorded, both fields now differ from their reset values. Without that spin
  // the wait below would end at once on the old 0 and prove nothing.
  Wheel().UpgradeTimes = 2.0f;
  // One second past midnight, so the day has clearly changed for the running client.
  SetLocalNow(2024, 3, 10, 0, 0, 1);
  ASSERT_TRUE(StepUntil([&] { return Wheel().TodayTurnTimes == 0; }, 600));
  EXPECT_EQ(Wheel().UpgradeTimes, 1.0f);
}

// A child process (forked where it stands, so it writes this test's save folder) takes a reward
// or an upgrade and is killed just before the save file is written, or just after; the next start
// sees the state before or after, never the coins without the multiplier.
TEST_F(LuckyTurnTest, AKillDuringARewardOrAnUpgradeLeavesItUndoneOrDone) {
  // Each row gives what the next start must find. Before the write that is the untouched 1000
  // coins at 2; after it, a reward of 150 x 2 = 300 leaves 1300 at 1, and an upgrade leaves 1000 -
  // 150 = 850 at 2.5.
  const struct {
    const char* name;
    bool upgrade;
    bool afterTheWrite;
    int coins;
    float multiplier;
  } cases[] = {
      {"a reward, before the write", false, false, 1000, 2.0f},
      {"a reward, after the write", false, true, 1300, 1.0f},
      {"an upgrade, before the write", true, false, 1000, 2.0f},
      {"an upgrade, after the write", true, true, 850, 2.5f},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EndClient();
    WriteSave(WheelSave(1000, Multiplier(2.0f)));
    ASSERT_NE(Start(), nullptr);
    // The block runs in the child, so its changes in memory never reach this process; the save
    // file is the one thing both share. A child that gets through the block without being killed
    // fails the check.
    EXPECT_EXIT(
        {
          DieAtTheNextWrite(each.afterTheWrite);
          if (each.upgrade) {
            Wheel().Upgrade();
          } else {
            Wheel().GetReward(0);
          }
        },
        testing::KilledBySignal(SIGKILL), "");
    // This process's client still holds the state from before the fork, so it is ended and a new
    // one reads what the child left on disk.
    EndClient();
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(Coins(), each.coins);
    EXPECT_EQ(Wheel().UpgradeTimes, each.multiplier);
  }
}

}  // namespace
}  // namespace GameClient::Testing
