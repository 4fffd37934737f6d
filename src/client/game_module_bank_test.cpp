// The piggy bank, its videos and the play counting of the game module.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/game_module.h"
#include "client/game_module_test_fixture.h"
#include "engine/math/random.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient {
namespace {

using TavPlugin::PlayerPrefsAES;
using Testing::GameModuleTest;

// The coin flight link marks a deposit, so counting AddBankMoney calls until it fires measures the
// gap. A draw of -1 gives a gap of 2, and a draw of 9 gives a deposit of 49.
TEST_F(GameModuleTest, TheBankTakesThirtyToFortyNineCoinsEveryTwoToFourTriples) {
  std::set<int> gaps;
  std::set<int> deposits;
  int flights = 0;
  auto links = RecordingLinks();
  links.playBankCoinFlight = [&](float x, float y, float z) {
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, -6.0f);
    EXPECT_EQ(z, 0.0f);
    ++flights;
  };
  module_->SetLinks(links);
  // A fixed seed repeats the same draws on each run, so the exact checks on both sets below don't
  // depend on luck.
  Engine::Random::Global().Seed(7);
  int triples = 0;
  for (int round = 0; round < 300; ++round) {
    // Emptying the bank makes the balance after the deposit equal to the deposit itself. Left to
    // grow, it would reach the cap within 50 rounds (50 x 30) and hide the later amounts.
    module_->SetAddBankMoneyNum(0);
    const int flightsBefore = flights;
    int gap = 0;
    while (flights == flightsBefore) {
      module_->AddBankMoney();
      ++gap;
      ++triples;
      // Leaves the test at a fifth triple; otherwise a bank that stopped depositing would loop
      // here forever.
      ASSERT_LE(gap, 4) << "no deposit after four triples";
    }
    EXPECT_EQ(module_->AddBankRandomBlockNum(), 0);
    gaps.insert(gap);
    deposits.insert(module_->AddBankMoneyNum());
  }
  EXPECT_EQ(gaps, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(*deposits.begin(), 30);
  EXPECT_EQ(*deposits.rbegin(), 49);
  // Twenty distinct values between 30 and 49 mean that every amount in the range came up.
  EXPECT_EQ(deposits.size(), 20u);
}

// From 1460 a deposit of 30 gives 1490, while 49 would give 1509 and is cut to 1500. From
// 2147483600 a plain addition of 49 would pass the largest int.
TEST_F(GameModuleTest, TheBankNeverHoldsMoreThanFifteenHundred) {
  struct Case {
    int before;
    int lowest;
    int highest;
  };
  // A corrupted store (negative, or far beyond the cap) counts as the nearest sound amount and
  // the deposit does not overflow.
  const Case cases[] = {
      {0, 30, 49},        {1460, 1490, 1500},       {1490, 1500, 1500},
      {1500, 1500, 1500}, {2147483600, 1500, 1500}, {-50, 30, 49},
  };
  int flights = 0;
  auto links = RecordingLinks();
  links.playBankCoinFlight = [&](float, float, float) { ++flights; };
  module_->SetLinks(links);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Written straight to the preferences, so the setter has no chance to correct the amount
    // first.
    PlayerPrefsAES::SetInt("AddBankMoneyNum", c.before);
    const int flightsBefore = flights;
    for (int triple = 0; triple < 4 && flights == flightsBefore; ++triple)
      module_->AddBankMoney();
    // A flight is expected even at 1500, where the deposit adds nothing.
    ASSERT_EQ(flights, flightsBefore + 1);
    EXPECT_GE(module_->AddBankMoneyNum(), c.lowest);
    EXPECT_LE(module_->AddBankMoneyNum(), c.highest);
    // The corrected amount must be stored, not merely returned by the getter.
    EXPECT_EQ(PlayerPrefsAES::GetInt("AddBankMoneyNum"), module_->AddBankMoneyNum());
  }
}

TEST_F(GameModuleTest, EveryTripleRefreshesTheBankText) {
  int refreshes = 0;
  auto links = RecordingLinks();
  links.refreshBankText = [&] { ++refreshes; };
  module_->SetLinks(links);
  // The first triple is below the smallest gap of 2, so this refresh has to come without a
  // deposit.
  module_->AddBankMoney();
  EXPECT_GE(refreshes, 1);
  refreshes = 0;
  module_->SetAddBankMoneyNum(100);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(GameModuleTest, TheFifteenthPiggyBankVideoAnswersTrueAndStartsAgain) {
  std::vector<bool> answers;
  for (int video = 1; video <= 31; ++video)
    answers.push_back(module_->WatchAdsOneTime());
  for (int video = 1; video <= 31; ++video) {
    EXPECT_EQ(answers[static_cast<std::size_t>(video - 1)], video % 15 == 0) << video;
  }
  EXPECT_EQ(module_->WatchAdsTimes(), 1);
}

TEST_F(GameModuleTest, AStoredVideoCountOutsideTheRoundEndsOrRestartsIt) {
  struct Case {
    int stored;
    bool answer;
    int after;
  };
  // 14 becomes 15 and closes the round. 2147483647 must close it without overflowing on the
  // increment, and -8 counts as 0, leaving 1.
  const Case cases[] = {{13, false, 14}, {14, true, 0}, {40, true, 0}, {2147483647, true, 0}, {-8, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    module_->SetWatchAdsTimes(c.stored);
    EXPECT_EQ(module_->WatchAdsOneTime(), c.answer);
    EXPECT_EQ(module_->WatchAdsTimes(), c.after);
  }
}

TEST_F(GameModuleTest, EveryReturnOrRestartCountsAPlayForTheLevelPassRule) {
  std::vector<std::pair<int, std::string>> asked;
  auto links = RecordingLinks();
  links.levelPassInter = [&](int playNum, const std::string& page) { asked.emplace_back(playNum, page); };
  module_->SetLinks(links);
  module_->OnReSetGame("MainBoard");
  module_->OnReSetGame("RestartLevel");
  module_->SetPlayNum(0);  // the advert module showed one
  module_->OnReSetGame("NextLevel");
  // The rule receives the count with the current play already included, hence 1 and not 0 after
  // the reset.
  EXPECT_EQ(asked, (std::vector<std::pair<int, std::string>>{
                       {1, "MainBoard"}, {2, "RestartLevel"}, {1, "NextLevel"}}));
}

TEST_F(GameModuleTest, PlayCountsSaturateInsteadOfWrapping) {
  module_->SetPlayNum(2147483600);
  module_->AddPlayNum(1000);
  EXPECT_EQ(module_->PlayNum(), 2147483647);
  module_->AddPlayNum(-5);
  EXPECT_EQ(module_->PlayNum(), 2147483642);
}

TEST_F(GameModuleTest, TheNewPlayerGraceEndsForGoodAfterEnoughPlaysOrTime) {
  struct Case {
    const char* name;
    bool client;
    int plays;
    std::int64_t seconds;
    bool newPlayer;
  };
  // Grace: 3 plays and 360 seconds since the start.
  const Case cases[] = {
      {"no client", false, 10, 1000, true},
      {"fresh", true, 0, 0, true},
      {"two plays, five minutes", true, 2, 359, true},
      {"three plays", true, 3, 10, false},
      {"six minutes", true, 0, 360, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have stored false, which would end the grace for the later ones.
    PlayerPrefsAES::SetBool("IsNewPlayer", true);
    auto links = RecordingLinks();
    links.hasClient = [&] { return c.client; };
    links.isSafeLevel = [] { return 3; };
    links.isSafeTime = [] { return std::int64_t{360}; };
    module_->SetLinks(links);
    // Init stamps the start from the fake clock, so it must run before the clock advances.
    Init(Testing::LevelTable(1));
    module_->SetPlayNum(c.plays);
    clock_.AdvanceSeconds(c.seconds);
    EXPECT_EQ(module_->IsNewPlayer(), c.newPlayer);
    EXPECT_EQ(PlayerPrefsAES::GetBool("IsNewPlayer", true), c.newPlayer);
    clock_.AdvanceSeconds(-c.seconds);
    module_->Destroy();
  }
  // Once over, no grace returns, whatever the counters say.
  module_->SetPlayNum(0);
  // The plays are 0 and the clock is back at the start, so only the false stored by the last case
  // can give this answer.
  EXPECT_FALSE(module_->IsNewPlayer());
}

TEST_F(GameModuleTest, VibrationFollowsTheSettingsSwitch) {
  std::vector<std::pair<int, int>> calls;
  auto links = RecordingLinks();
  links.vibrate = [&](int duration, int amplitude) { calls.emplace_back(duration, amplitude); };
  module_->SetLinks(links);
  module_->Vibration(30, 80);  // on by default
  PlayerPrefsAES::SetBool("SettingVibration", false);
  module_->Vibration(40, 90);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{30, 80}}));
}

}  // namespace
}  // namespace GameClient
