// The sign-in and lucky wheel dialogs on the game's real client and templates, driven by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/testing/reward_dialog_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/daily_sign_module.h"
#include "client/lucky_turn_module.h"
#include "engine/input/key_code.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "foundation/util/s_utility.h"
#include "screens/menu/main_board.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "screens/rewards/lucky_turn_dialog.h"
#include "screens/rewards/lucky_turn_upgrade_dialog.h"
#include "screens/rewards/wheel_spin.h"
#include "ui/binding/testing/bound_template_lint.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_manager.h"

namespace App::Testing {
namespace {

using Screens::Rewards::DailySignDialog;
using Screens::Rewards::LuckyTurnDialog;
using Screens::Rewards::LuckyTurnUpgradeDialog;
using TavLocalization::LocalizedUtil;

// Seconds in a day, the unit of the sign module's time stamps. The 64-bit type makes `daysAgo *
// kDay` a 64-bit product.
constexpr std::int64_t kDay = 86400;

std::string Id(const GameClient::StatEvent& event) {
  return event.Id();
}
// The sign button and the close control grow in after 3 s; past this they take taps.
constexpr float kGrownIn = 3.6f;

// Puts the client's modules into a chosen state, opens a dialog and lets it settle, so that a test
// can tap the real buttons and then read coins, counters and the event log. The module accessors
// reach into `client_`, so a value written through them is what the dialogs work with. State goes
// in before the dialog is opened, and time passes just when a test steps it. The video, the random
// draw and the coin effect are observed through the base fixture's `videos_`, `nextDraw_`,
// `drawBounds_` and `coinEffects_`.
class RewardDialogs : public RewardDialogWorld {
 protected:
  GameClient::DailySignModule& Sign() { return *client_->Sign(); }
  GameClient::LuckyTurnModule& Wheel() { return *client_->LuckyTurn(); }
  int Coins() { return client_->Bag()->Coin()->Amount; }
  // `ChangeAmount` takes a difference, so the target is turned into one: going from 200 coins to
  // 50 passes -150.
  void SetCoins(int amount) { client_->Bag()->Coin()->ChangeAmount(amount - Coins()); }

  DailySignDialog* OpenSign() {
    if (DailySignDialog::Show() == nullptr) return nullptr;
    // The content drops in over 0.4 s of unscaled time; taps wait for it.
    StepSeconds(0.5f);
    // Read again after the steps, so a dialog that vanished while dropping in comes back as null
    // and fails the caller's ASSERT.
    return DailySignDialog::Ins();
  }
  LuckyTurnDialog* OpenWheel() {
    if (LuckyTurnDialog::Show() == nullptr) return nullptr;
    StepSeconds(0.5f);
    return LuckyTurnDialog::Ins();
  }
  // Signed n days ago (0: today); -1: never.
  void SignedDaysAgo(int dayNum, int daysAgo) {
    // The two values together make the state: `DayNum` is the last day signed and the stamp says
    // when. A stamp of 0 stands for never, so a new player is (0, -1), while (2, 1) means day 2
    // was signed 86400 seconds ago.
    Sign().DayNum = dayNum;
    Sign().LastSignTime = daysAgo < 0 ? 0 : SUtility::Stamp_NowDateTime() - daysAgo * kDay;
  }
  // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden even if
  // its own flag is on. A null part counts as not shown.
  static bool Shown(const Engine::Component* part) {
    return part != nullptr && part->GetSceneObject().ActiveInHierarchy();
  }
  // Days count from 1 while cells count from 0, so cell `i` goes with `DayCoins(i + 1)`.
  int DayCoins(int day) { return Sign().GetDayReward(day)->Count; }
};

// Every field and reference of the dialogs' templates names something, and each bound part is of
// its prefix's class.
TEST_F(RewardDialogs, TheTemplatesLoadCleanAndBindByTheirNames) {
  // An ASSERT that fails inside `StartScene` merely returns from that helper. The wrapper ends the
  // test too, so nothing below runs on a half-built scene.
  ASSERT_NO_FATAL_FAILURE(StartScene());
  for (const char* path :
       {DailySignDialog::kTemplate, LuckyTurnDialog::kTemplate, LuckyTurnUpgradeDialog::kTemplate}) {
    SCOPED_TRACE(path);
    Engine::LogCapture log;
    // Drops what was loaded before, so that the template is loaded while the capture is listening
    // and its complaints land in `log`.
    Engine::Resources::UnloadAll();
    EXPECT_NE(TavUI::UIMod::GetPrefab(path), nullptr);
    for (const Engine::LogLine& line : log.Lines())
      EXPECT_EQ(line.text.find("[Templates]"), std::string::npos) << line.text;
  }
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // problems found.
  EXPECT_EQ(TavUI::Testing::LintBoundTemplates(GAME_RESOURCES_DIR), std::vector<std::string>{});
}

TEST_F(RewardDialogs, TheSignInStatusAndDayPickTheButtonsTheTicksAndTodaysCell) {
  struct Case {
    const char* name;
    int dayNum;
    int signedDaysAgo;
    bool buttons;
    int ticked;  // cells 0..ticked-1
    int today;   // -1: none
  };
  // A tick marks a day already done and today's cell is the one after it: with `DayNum` 2, cells 0
  // and 1 are ticked and cell 2 is today. A missed day does not restart the row, so three days ago
  // gives the same picture as yesterday. After the seventh day the row starts again, with no ticks
  // and today at cell 0.
  const std::vector<Case> cases = {
      {"never signed", 0, -1, true, 0, 0},
      {"signed yesterday, day 2 done", 2, 1, true, 2, 2},
      {"signed today, day 3 done", 3, 0, false, 3, -1},
      {"a day missed, day 2 done", 2, 3, true, 2, 2},
      {"the seventh day signed yesterday", 7, 1, true, 0, 0},
  };
  ASSERT_NO_FATAL_FAILURE(StartScene());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignedDaysAgo(c.dayNum, c.signedDaysAgo);
    DailySignDialog* dialog = OpenSign();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog->BtnSignBtn), c.buttons);
    EXPECT_EQ(Shown(dialog->BtnAdsBtn), c.buttons);
    EXPECT_EQ(Shown(dialog->TxtSignInTip), !c.buttons);
    // An ASSERT, because the loop below indexes cells 0 to 6.
    ASSERT_EQ(dialog->SignItems.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      const Screens::Rewards::SignItem* cell = dialog->SignItems[static_cast<std::size_t>(i)].Get();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->IsTicked(), i < c.ticked) << "cell " << i;
      // For the case signed today, -1 equals no index, so this demands that none of the seven
      // cells is marked.
      EXPECT_EQ(cell->IsToday(), i == c.today) << "cell " << i;
      EXPECT_EQ(cell->txtCount->GetText(), "+" + std::to_string(DayCoins(i + 1)));
      EXPECT_EQ(cell->txtDayNum->GetText(), LocalizedUtil::T("UI_SIGNITEM_SETORIGIN", {i + 1}));
      EXPECT_NE(cell->imgCurrency->GetSprite(), nullptr) << "the coin icon is in the atlas";
    }
    // The close and one frame have to finish before the next case, which opens a new dialog and
    // needs `Ins()` to be free.
    dialog->Close();
    runtime_.Step(kFrame);
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
  }
}

TEST_F(RewardDialogs, APlainSignPaysTheDayAndADoubledOnePaysTwiceAfterItsVideo) {
  struct Case {
    const char* name;
    bool ads;
    int factor;
  };
  ASSERT_NO_FATAL_FAILURE(StartScene());
  for (const Case& c : {Case{"plain", false, 1}, Case{"after a video", true, 2}}) {
    SCOPED_TRACE(c.name);
    // Day 1 was signed yesterday, so day 2 is due. That is why the reward below is `DayCoins(2)`
    // and the cell to watch has index 1.
    SignedDaysAgo(1, 1);
    DailySignDialog* dialog = OpenSign();
    ASSERT_NE(dialog, nullptr);
    StepSeconds(kGrownIn);
    const int before = Coins();
    ASSERT_TRUE(Tap(c.ads ? dialog->BtnAdsBtn : dialog->BtnSignBtn));
    if (c.ads) {
      // Tapping the doubling button just starts the video. The coins come with its end, as one
      // payment of twice the day.
      EXPECT_EQ(Coins(), before) << "nothing before the video ends";
      ASSERT_TRUE(FinishVideo());
    }
    EXPECT_EQ(Coins(), before + c.factor * DayCoins(2));
    EXPECT_EQ(Sign().DayNum, 2);
    EXPECT_EQ(DailySignDialog::Ins(), dialog) << "the dialog stays";
    EXPECT_FALSE(Shown(dialog->BtnSignBtn));
    EXPECT_TRUE(Shown(dialog->TxtSignInTip));
    EXPECT_TRUE(dialog->SignItems[1]->IsTicked());
    EXPECT_FALSE(dialog->SignItems[1]->IsToday());
    // The order matters: the two click events are logged at the tap and the two finish events
    // after the video, each time the general one before the specific one. A plain sign logs
    // nothing.
    const std::vector<std::string> videoStats = {
        Id(GameClient::StatEvent::AdRewardAnyClick), Id(GameClient::StatEvent::AdRewardDoubleSignClick),
        Id(GameClient::StatEvent::AdRewardAnyFinish), Id(GameClient::StatEvent::AdRewardDoubleSignFinish)};
    EXPECT_EQ(StatIds(), c.ads ? videoStats : std::vector<std::string>{});
    if (c.ads) {
      const GameClient::StatMap where = {{"scene", std::string("DoubleSign")},
                                         {"local", std::string("DailySignDialog")}};
      // The general events, at 0 and 2, say where the video was asked for. The specific ones, at 1
      // and 3, carry their own name with the value 1.
      EXPECT_EQ(stats_[0].params, where);
      EXPECT_EQ(stats_[2].params, where);
      // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
      // separator of macro arguments.
      EXPECT_EQ(stats_[1].params, (GameClient::StatMap{{"AdRewardDoubleSignClick", 1}}));
      EXPECT_EQ(stats_[3].params, (GameClient::StatMap{{"AdRewardDoubleSignFinish", 1}}));
    }
    ASSERT_TRUE(Tap(dialog->TransClose->GetComponentInChildren<Engine::Button>()));
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
    // The next case reads the log by position, so its first event must be at index 0.
    stats_.clear();
  }
}

TEST_F(RewardDialogs, AVideoThatIsNotWatchedSignsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  DailySignDialog* dialog = OpenSign();
  ASSERT_NE(dialog, nullptr);
  // The sign button and the close control grow in after the player had a look at the days.
  EXPECT_LT(dialog->BtnSignBtn->GetTransform().LocalScale().x, 0.1f);
  // Half a second after opening, the sign button and the close control are still close to zero
  // size while the doubling button is at full size. So the tap below needs no `kGrownIn` wait,
  // unlike taps on the other two.
  EXPECT_LT(dialog->TransClose->GetTransform().LocalScale().x, 0.1f);
  EXPECT_FLOAT_EQ(dialog->BtnAdsBtn->GetTransform().LocalScale().x, 1.0f);
  const int before = Coins();
  ASSERT_TRUE(Tap(dialog->BtnAdsBtn));
  EXPECT_EQ(videos_, 1);
  CancelVideo();
  StepSeconds(0.5f);
  EXPECT_EQ(Coins(), before);
  // No sign state was set here, so the new player's 0 must still be there: a cancelled video
  // leaves the day open, with its button and today's mark in place.
  EXPECT_EQ(Sign().DayNum, 0);
  EXPECT_TRUE(Shown(dialog->BtnAdsBtn));
  EXPECT_TRUE(dialog->SignItems[0]->IsToday());
  // With 0.5 s in `OpenSign` and 0.5 s after the cancel this makes about 3.5 s since opening, past
  // the 3 s delay and the growth that follows it.
  StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(dialog->BtnSignBtn->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(dialog->TransClose->GetTransform().LocalScale().x, 1.0f);
}

// A video ending after the player closed the dialog, or after a plain sign-in, pays once.
TEST_F(RewardDialogs, ALateVideoPaysItsDoubledDayOnce) {
  struct Case {
    const char* name;
    bool closeFirst;
    bool signPlainFirst;
    int factor;
  };
  ASSERT_NO_FATAL_FAILURE(StartScene());
  // The factor is the total for day 1. With the dialog closed, the video still pays double. After
  // a plain sign the day has been paid once and the video adds nothing, so the total stays at one
  // reward.
  for (const Case& c : {Case{"dialog closed", true, false, 2}, Case{"plain sign first", false, true, 1}}) {
    SCOPED_TRACE(c.name);
    SignedDaysAgo(0, -1);
    DailySignDialog* dialog = OpenSign();
    ASSERT_NE(dialog, nullptr);
    StepSeconds(kGrownIn);
    const int before = Coins();
    ASSERT_TRUE(Tap(dialog->BtnAdsBtn));
    if (c.signPlainFirst) {
      // This tap comes while the video is still pending, so the day is already signed when the
      // video ends.
      ASSERT_TRUE(Tap(dialog->BtnSignBtn));
    }
    if (c.closeFirst) {
      ASSERT_TRUE(Tap(dialog->TransClose->GetComponentInChildren<Engine::Button>()));
      ASSERT_EQ(DailySignDialog::Ins(), nullptr);
    }
    ASSERT_TRUE(FinishVideo());
    StepSeconds(0.2f);
    EXPECT_EQ(Coins(), before + c.factor * DayCoins(1));
    EXPECT_EQ(Sign().DayNum, 1);
    // In the other case the dialog was closed earlier and `dialog` no longer points to a live
    // object, so it must not be touched.
    if (!c.closeFirst) {
      ASSERT_TRUE(Tap(dialog->TransClose->GetComponentInChildren<Engine::Button>()));
    }
    // The stack may keep an empty last page once its dialogs are gone, so both forms count as
    // nothing open.
    EXPECT_TRUE(stack_->Pages.empty() || stack_->Pages.back().empty());
  }
}

// With a remote control the doubling button takes the focus first, OK clicks it and Back closes
// the dialog once its close control has grown in.
TEST_F(RewardDialogs, ARemoteControlSignsAndClosesTheSignInDialog) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  TavPlugin::Focus::FocusManager& focus = TavPlugin::Focus::FocusManager::Ins();
  // Switched on before the dialog opens, so that its buttons can take the focus as it appears.
  focus.SetEnable(true);
  DailySignDialog* dialog = OpenSign();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(StepUntil([&] { return focus.CurrentFocusItem() != nullptr; }, 2.0f));
  // The focus item and the button are different components, so the scene objects they sit on are
  // compared by address.
  EXPECT_EQ(&focus.CurrentFocusItem()->GetSceneObject(), &dialog->BtnAdsBtn->GetSceneObject());
  script_.KeyPress(Engine::KeyCode::Return);
  StepSeconds(0.5f);
  EXPECT_EQ(videos_, 1) << "OK clicked the doubling button";
  CancelVideo();
  StepSeconds(kGrownIn);
  script_.KeyPress(Engine::KeyCode::Escape);
  StepSeconds(0.5f);
  EXPECT_EQ(DailySignDialog::Ins(), nullptr) << "Back closed the dialog";
  // The manager is a single shared instance, so focus left on would carry over into the tests that
  // run after this one.
  focus.SetEnable(false);
}

// From the home page: the sign-in dialog comes by itself while a day can be signed, and the
// page's sign and wheel buttons open the two dialogs over it.
TEST_F(RewardDialogs, TheHomePageOpensTheSignInByItselfAndBothDialogsByItsButtons) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  Screens::MainBoard::Show();
  StepSeconds(0.5f);
  ASSERT_NE(Screens::MainBoard::Ins(), nullptr);
  DailySignDialog* dialog = DailySignDialog::Ins();
  ASSERT_NE(dialog, nullptr) << "a new player can sign";
  ASSERT_TRUE(Tap(dialog->BtnAdsBtn));
  // Signs the day. Without it the dialog opened from the home page further down would show its
  // buttons instead of the tip.
  ASSERT_TRUE(FinishVideo());
  StepSeconds(kGrownIn);
  ASSERT_TRUE(Tap(dialog->TransClose->GetComponentInChildren<Engine::Button>()));
  ASSERT_EQ(DailySignDialog::Ins(), nullptr);

  ASSERT_TRUE(Tap(Screens::MainBoard::Ins()->BtnSign.Get()));
  StepSeconds(0.5f);
  dialog = DailySignDialog::Ins();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->TxtSignInTip)) << "signed today: the tip, no buttons";
  EXPECT_FALSE(Shown(dialog->BtnAdsBtn));
  // This is a new dialog, so its close control starts small again and needs its own wait.
  StepSeconds(kGrownIn);
  ASSERT_TRUE(Tap(dialog->TransClose->GetComponentInChildren<Engine::Button>()));

  ASSERT_TRUE(Tap(Screens::MainBoard::Ins()->BtnTurn.Get()));
  StepSeconds(0.5f);
  LuckyTurnDialog* wheel = LuckyTurnDialog::Ins();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(Tap(wheel->BtnClose));
  EXPECT_EQ(LuckyTurnDialog::Ins(), nullptr);
  EXPECT_NE(Screens::MainBoard::Ins(), nullptr);
}

// The pinned draw that picks the sector: the start of its band of the 108.
int DrawFor(int sector) {
  int band = 0;
  const auto& sectors = GameClient::LuckyTurnModule::arrTurnData();
  // Adds up the bands before the sector, so the result is the lowest draw that falls into it. For
  // sector 0 the loop does not run and the draw is 0. `sector` must be a valid index of the table.
  for (int i = 0; i < sector; ++i)
    band += sectors[static_cast<std::size_t>(i)].Probability;
  return band;
}

TEST_F(RewardDialogs, ASpinAtTimeScaleZeroTurnsOnUnscaledTimeAndPaysTheSectorUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  LuckyTurnDialog* dialog = OpenWheel();
  ASSERT_NE(dialog, nullptr);
  Engine::Time::SetTimeScale(0.0f);
  StepSeconds(0.5f);
  const int before = Coins();
  // Pinned before the video ends, since finishing it is what starts the spin and takes the draw.
  nextDraw_ = DrawFor(5);
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  EXPECT_EQ(videos_, 1);
  ASSERT_TRUE(FinishVideo());
  EXPECT_TRUE(dialog->IsSpinning());
  EXPECT_NE(dialog->LampOn(0), dialog->LampOn(1)) << "every other lamp is lit";
  EXPECT_EQ(dialog->LampOn(0), dialog->LampOn(2));
  // Past the idle blink armed before the spin, they step every 0.1 s, paused game or not.
  int blinks = 0;
  for (float waited = 0.0f; waited < 1.0f; waited += kFrame) {
    const bool lit = dialog->LampOn(0);
    runtime_.Step(kFrame);
    if (dialog->LampOn(0) != lit) ++blinks;
  }
  // One second at a step every 0.1 s gives about ten changes. Asking for five leaves room for what
  // is left of the idle blink, yet fails if the lamps follow the stopped game time.
  EXPECT_GE(blinks, 5);
  EXPECT_EQ(Wheel().TodayTurnTimes, 1) << "counted when the video ends";
  // One entry means one draw for the spin, and its bound is the full 108 that the bands share.
  EXPECT_EQ(drawBounds_, std::vector<int>{108});
  EXPECT_EQ(dialog->TxtFreeTimes->GetText(), LocalizedUtil::T("UI_LUCKYTURNDIALOG_REFRESHINFO", {4, 5}));

  // While it turns, spin and close do nothing.
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  ASSERT_TRUE(Tap(dialog->BtnClose));
  EXPECT_EQ(videos_, 1);
  EXPECT_EQ(LuckyTurnDialog::Ins(), dialog);
  EXPECT_EQ(Coins(), before) << "paid when the wheel stops";
  // The upgrade opens during a spin, and the wheel turns on under it.
  ASSERT_TRUE(Tap(dialog->BtnUpgradeButton));
  EXPECT_NE(stack_->Pages.back().back()->items.back().Instance->GetComponent<LuckyTurnUpgradeDialog>(),
            nullptr);
  stack_->Back(true);

  ASSERT_TRUE(StepUntil([&] { return !dialog->IsSpinning(); }, 6.0f));
  EXPECT_EQ(dialog->WheelAngle(), Screens::Rewards::FinalAngle(5));
  // Five full turns are 1800 degrees and sector 5 sits at 300, so the wheel stops at 2100. The
  // scene object reports its angle within one turn, and 2100 - 5 * 360 is 300. `startAngle` keeps
  // that reduced value for the next spin.
  EXPECT_EQ(dialog->WheelAngle(), 300.0f + 1800.0f);
  EXPECT_NEAR(dialog->goCircle->GetTransform().LocalEulerAngles().z, 300.0f, 0.01f);
  EXPECT_EQ(Coins(), before + Wheel().RewardAmount(5));
  EXPECT_EQ(coinEffects_, 1);
  EXPECT_EQ(dialog->startAngle, 300.0f);
  EXPECT_EQ(dialog->TxtCoinText->GetText(), std::to_string(Coins()));

  // The next spin starts where this one stopped.
  nextDraw_ = DrawFor(1);
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  ASSERT_TRUE(FinishVideo());
  runtime_.Step(kFrame);
  // One frame into the second spin the wheel is still near 300. A wheel that jumped back to 0
  // first would fall below the lower bound.
  EXPECT_GE(dialog->WheelAngle(), 300.0f);
  EXPECT_LT(dialog->WheelAngle(), 320.0f);
  ASSERT_TRUE(StepUntil([&] { return !dialog->IsSpinning(); }, 6.0f));
  // The end angle is absolute and not added to the start: from 300 to 1860 the wheel turns 1560
  // degrees, a little less than five turns.
  EXPECT_EQ(dialog->WheelAngle(), 60.0f + 1800.0f);
  EXPECT_EQ(dialog->startAngle, 60.0f);
  EXPECT_EQ(
      StatIds(),
      (std::vector<std::string>{
          Id(GameClient::StatEvent::AdRewardAnyClick), Id(GameClient::StatEvent::AdRewardLuckyTurnClick),
          Id(GameClient::StatEvent::AdRewardAnyFinish), Id(GameClient::StatEvent::AdRewardLuckyTurnFinish),
          Id(GameClient::StatEvent::AdRewardAnyClick), Id(GameClient::StatEvent::AdRewardLuckyTurnClick),
          Id(GameClient::StatEvent::AdRewardAnyFinish), Id(GameClient::StatEvent::AdRewardLuckyTurnFinish)}));
  // The maps are compared exactly, keys included. The wheel uses the key `scenes` where the
  // sign-in uses `scene`, and its value differs between the click and the finish.
  EXPECT_EQ(stats_[0].params, (GameClient::StatMap{{"scenes", std::string("LuckTurn")},
                                                   {"local", std::string("LuckTurnDialog")}}));
  EXPECT_EQ(stats_[2].params, (GameClient::StatMap{{"scenes", std::string("addDiamond")},
                                                   {"local", std::string("LuckTurnDialog")}}));
}

// Each sector shows its icon and amount, and a spin drawn to it pays that: coins, or the props.
TEST_F(RewardDialogs, EverySectorShowsAndPaysItsReward) {
  struct Case {
    int sector;
    const char* sprite;
    int coins;  // else props
  };
  const std::vector<Case> cases = {{0, "Icon_LuckTurnCoin3", 150},  {1, "Icon_LuckTurnCoin1", 50},
                                   {2, "Icon_LuckTurnCoin5", 1500}, {3, "Icon_PronReward", 0},
                                   {4, "Icon_LuckTurnCoin2", 100},  {5, "Icon_LuckTurnCoin4", 200}};
  ASSERT_NO_FATAL_FAILURE(StartScene());
  LuckyTurnDialog* dialog = OpenWheel();
  ASSERT_NE(dialog, nullptr);
  GameClient::BagModule& bag = *client_->Bag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sector);
    const Screens::Rewards::TurnItem& cell = *dialog->TurnItems[static_cast<std::size_t>(c.sector)].Get();
    ASSERT_NE(cell.imgIcon->GetSprite(), nullptr);
    EXPECT_EQ(cell.imgIcon->GetSprite()->name, c.sprite);
    const int count = GameClient::LuckyTurnModule::arrTurnData()[static_cast<std::size_t>(c.sector)].Count;
    // Coin and prop sectors use different text keys, and 0 in `coins` picks the prop one. The
    // number in the label is the table's own `Count`.
    EXPECT_EQ(cell.txtCount->GetText(),
              LocalizedUtil::T(c.coins > 0 ? "UI_TURNITEM_SETDATA" : "UI_TURNITEM_PROP_SETDATA", {count}));

    const int coins = Coins();
    const int magic = bag.AcquireItemInfo(GameClient::ItemType::PropMagic)->Amount;
    // Six sectors are spun but a day allows five, so without this reset the last case would get a
    // toast instead of a spin.
    Wheel().TodayTurnTimes = 0;
    nextDraw_ = DrawFor(c.sector);
    ASSERT_TRUE(Tap(dialog->BtnAdsButton));
    ASSERT_TRUE(FinishVideo());
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsSpinning(); }, 6.0f));
    EXPECT_EQ(Coins(), coins + c.coins);
    // Both balances are checked in each case: a coin sector must leave the props alone, and sector
    // 3, with 0 coins, must leave the coins alone.
    EXPECT_EQ(bag.AcquireItemInfo(GameClient::ItemType::PropMagic)->Amount,
              magic + (c.coins > 0 ? 0 : count));
    // Takes off the five full turns, so 2100 becomes 300. The angles are whole degrees, which a
    // float holds exactly, so plain equality works.
    EXPECT_EQ(std::fmod(dialog->WheelAngle(), 360.0f),
              Screens::Rewards::kSectorAngles[static_cast<std::size_t>(c.sector)]);
  }
  EXPECT_EQ(coinEffects_, 5) << "the coin bar's effect for the coin sectors only";
}

TEST_F(RewardDialogs, TheSixthSpinOfADayOnlyToasts) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  // Set before opening, so that the text already shows 0 of 5 left.
  Wheel().TodayTurnTimes = GameClient::LuckyTurnModule::MAX_TURNTIMES;
  LuckyTurnDialog* dialog = OpenWheel();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->TxtFreeTimes->GetText(), LocalizedUtil::T("UI_LUCKYTURNDIALOG_REFRESHINFO", {0, 5}));
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  // The limit is checked ahead of the video and the click events, so a refused spin leaves no
  // trace in either.
  EXPECT_EQ(videos_, 0);
  EXPECT_TRUE(stats_.empty());
  EXPECT_EQ(Toast(), LocalizedUtil::T("UI_LUCKYTURNDIALOG_BTNADS"));
  EXPECT_FALSE(dialog->IsSpinning());
}

TEST_F(RewardDialogs, AWheelVideoEndingAfterTheDialogClosedPaysItsSpinOnce) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  LuckyTurnDialog* dialog = OpenWheel();
  ASSERT_NE(dialog, nullptr);
  const int before = Coins();
  nextDraw_ = DrawFor(2);
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  // The wheel is not turning until the video ends, so the close button still works here.
  ASSERT_TRUE(Tap(dialog->BtnClose));
  ASSERT_EQ(LuckyTurnDialog::Ins(), nullptr);
  ASSERT_TRUE(FinishVideo());
  // Longer than a spin needs by far enough to show a second payment, which would break the
  // equality on the coins.
  StepSeconds(5.0f);
  EXPECT_EQ(Wheel().TodayTurnTimes, 1);
  EXPECT_EQ(Coins(), before + Wheel().RewardAmount(2));
}

// The close button waits for the wheel, but the stack may close the dialog from elsewhere.
TEST_F(RewardDialogs, ASpinCutShortByAnotherCloseStillPaysOnce) {
  ASSERT_NO_FATAL_FAILURE(StartScene());
  LuckyTurnDialog* dialog = OpenWheel();
  ASSERT_NE(dialog, nullptr);
  const int before = Coins();
  nextDraw_ = DrawFor(4);
  ASSERT_TRUE(Tap(dialog->BtnAdsButton));
  ASSERT_TRUE(FinishVideo());
  StepSeconds(1.0f);
  // Makes sure the close really falls within the turn. Had the wheel already stopped, the test
  // would prove nothing about a cut spin.
  ASSERT_TRUE(dialog->IsSpinning());
  stack_->Back(true);
  StepSeconds(5.0f);
  EXPECT_EQ(LuckyTurnDialog::Ins(), nullptr);
  EXPECT_EQ(Coins(), before + Wheel().RewardAmount(4));
  EXPECT_EQ(Wheel().TodayTurnTimes, 1);
}

TEST_F(RewardDialogs, TheUpgradeTakesCoinsForAHalfUpToThreeTimes) {
  struct Case {
    const char* name;
    int coins;
    float multiplier;
    float after;
    int coinsAfter;
    std::string toast;
    bool closes;
  };
  ASSERT_NO_FATAL_FAILURE(StartScene());
  // An upgrade costs 150 coins and adds 0.5, up to 3. So 200 coins leave 50, and exactly 150 is
  // enough and leaves 0. The number in the success toast is the new multiplier less 1: 2.0 for 3.0
  // and 0.5 for 1.5. With too few coins at the cap, the toast about coins wins, which fixes the
  // order of the two checks.
  const std::vector<Case> cases = {
      {"2.5 with 200 coins", 200, 2.5f, 3.0f, 50,
       LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK_2", {2.0}), true},
      {"1 with 100 coins", 100, 1.0f, 1.0f, 100, LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"), false},
      {"3 with 500 coins", 500, 3.0f, 3.0f, 500, LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK_1"),
       false},
      {"3 with 100 coins: coins checked first", 100, 3.0f, 3.0f, 100,
       LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"), false},
      {"1 with 150 coins", 150, 1.0f, 1.5f, 0, LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK_2", {0.5}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCoins(c.coins);
    Wheel().UpgradeTimes = c.multiplier;
    LuckyTurnDialog* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(Tap(wheel->BtnUpgradeButton));
    StepSeconds(0.5f);
    ASSERT_FALSE(stack_->Pages.empty());
    // The upgrade lies on top of the wheel dialog, so it is the last item of the last group on the
    // last page.
    const auto* upgrade =
        stack_->Pages.back().back()->items.back().Instance->GetComponent<LuckyTurnUpgradeDialog>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(Tap(upgrade->BtnOKButton));
    // The multipliers are multiples of a half, which a float holds exactly, so plain equality is
    // enough.
    EXPECT_EQ(Wheel().UpgradeTimes, c.after);
    EXPECT_EQ(Coins(), c.coinsAfter);
    EXPECT_EQ(Toast(), c.toast);
    // Looks at the top of the stack afresh, since `upgrade` may point to a destroyed dialog by
    // now. If it closed, the wheel dialog is on top and the lookup gives null.
    const bool upgradeOpen =
        stack_->Pages.back().back()->items.back().Instance->GetComponent<LuckyTurnUpgradeDialog>() != nullptr;
    EXPECT_EQ(upgradeOpen, !c.closes);
    if (c.closes) {
      char times[16];
      std::snprintf(times, sizeof times, "x%.1f", static_cast<double>(c.after));
      EXPECT_EQ(wheel->TxtTimes->GetText(), times) << "the wheel shows the new multiplier";
    }
    // One dialog is left after a paid upgrade and two after a refused one, so this goes back until
    // the page is empty.
    while (!stack_->Pages.empty() && !stack_->Pages.back().empty())
      stack_->Back(true);
    runtime_.Step(kFrame);
  }
}

}  // namespace
}  // namespace App::Testing
