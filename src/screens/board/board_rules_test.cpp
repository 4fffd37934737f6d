// The board side's rules that need no screen: the star count of the timer, the rating prompt's
// turn, the guide a level opens and the buy-prop cost line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/client_config.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"

namespace Screens {
namespace {

// Both sides of each threshold are tried: 0.75 still gives three stars, 0.74 gives two. The
// negative share is what the timer yields on the frame that takes it past zero.
TEST(BoardRules, TheStarCountFollowsTheShareOfTimeLeft) {
  struct Case {
    float fill;
    int stars;
  };
  const Case cases[] = {{1.0f, 3},  {0.76f, 3}, {0.75f, 3}, {0.74f, 2}, {0.5f, 2},
                        {0.49f, 1}, {0.25f, 1}, {0.24f, 0}, {0.0f, 0},  {-0.2f, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(GameBoard::StarsFor(c.fill), c.stars) << "fill " << c.fill;
}

// The rows pin the turn by numbers: with rate_open 2 the prompt comes on level 2 but not 1, with 3
// on level 9 but not 10, with 0 on neither level tried, and with -1 on both 1 and 7. An earlier
// rating, a first prompt already used or missing review support blocks a level that would
// otherwise fit.
TEST(BoardRules, TheRatingPromptComesOnItsLevelsOnlyAndRateOpenZeroNeverDivides) {
  struct Case {
    int rateOpen;
    int level;
    bool alreadyPraise;
    bool firstPraise;
    bool supportReview;
    bool offered;
  };
  const Case cases[] = {
      {2, 2, false, true, true, true},  {2, 1, false, true, true, false},  {2, 4, false, false, true, false},
      {2, 4, true, true, true, false},  {0, 2, false, true, true, false},  {0, 0, false, true, true, false},
      {-1, 1, false, true, true, true}, {-1, 7, false, true, true, true},  {2, 2, false, true, false, false},
      {3, 9, false, true, true, true},  {3, 10, false, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShouldOfferRating(c.rateOpen, c.level, c.alreadyPraise, c.firstPraise, c.supportReview),
              c.offered)
        << "rate_open " << c.rateOpen << ", level " << c.level << ", rated " << c.alreadyPraise << ", first "
        << c.firstPraise << ", reviews " << c.supportReview;
  }
}

TEST(BoardRules, AGuideOpensOnTheLevelsWherePropsUnlockAndTheFirstLevelOnlyForANewPlayer) {
  GameClient::ClientConfig config;
  config.back_rune_unlock = 3;
  config.seek_rune_unlock = 5;
  config.transform_rune_unlock = 8;
  // Puts all three unlocks on level 1 to show which guide wins a tie: FirstLevel for a new player,
  // but Revoke once level 4 is unlocked, because GuideFor tests back_rune_unlock first.
  GameClient::ClientConfig allAtOne = config;
  allAtOne.back_rune_unlock = allAtOne.seek_rune_unlock = allAtOne.transform_rune_unlock = 1;
  struct Case {
    const GameClient::ClientConfig* config;
    int now;
    int unlocked;
    std::optional<GuideType> guide;
  };
  // Replaying level 1 with level 4 unlocked opens nothing when no prop unlocks there. Level 3 with
  // 7 unlocked still opens Revoke, so a replayed unlock level brings its guide again.
  const Case cases[] = {
      {&config, 1, 1, GuideType::FirstLevel}, {&allAtOne, 1, 1, GuideType::FirstLevel},
      {&config, 1, 4, std::nullopt},          {&allAtOne, 1, 4, GuideType::Revoke},
      {&config, 3, 7, GuideType::Revoke},     {&config, 5, 5, GuideType::Magic},
      {&config, 8, 9, GuideType::Shuffling},  {&config, 4, 4, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameBoard::GuideFor(c.now, c.unlocked, *c.config), c.guide)
        << "level " << c.now << " of " << c.unlocked;
}

// Only the coins are coloured, not the cost. The last row is the border: 250 coins against a cost
// of 250 still count as enough.
TEST(BoardRules, TheCostLineIsGreenWhileTheCoinsReachTheCost) {
  struct Case {
    int cost;
    int coins;
    const char* line;
  };
  const Case cases[] = {{100, 250, ":100/<Color=green>250</Color>"},
                        {200, 250, ":200/<Color=green>250</Color>"},
                        {300, 250, ":300/<Color=red>250</Color>"},
                        {250, 250, ":250/<Color=green>250</Color>"}};
  for (const Case& c : cases)
    EXPECT_EQ(BuyPropDialog::CostText(c.cost, c.coins), c.line);
}

// A volume of 0.5 goes up to 1, not down to 0, because it does not count as fully on.
TEST(BoardRules, TheSoundSwitchesTurnOnlyAFullVolumeOff) {
  EXPECT_EQ(PauseDialog::ToggledVolume(1.0f), 0.0f);
  EXPECT_EQ(PauseDialog::ToggledVolume(0.0f), 1.0f);
  EXPECT_EQ(PauseDialog::ToggledVolume(0.5f), 1.0f);
}

}  // namespace
}  // namespace Screens
