// The board page and its dialogs as a player meets them: the real client, the scene "Menu" and
// the templates, driven by taps through the event system on the overlay canvas, on the scene's
// menu stack over a plain page standing in for the home page. Videos are scripted (each call
// waits for the test to finish or drop it), and the statistics and the level-pass
// interstitial's page names are recorded from the game module's links.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/menu_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client_ui.h"
#include "client/daily_sign_module.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flipbook_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "screens/board/board_host.h"
#include "screens/board/board_links.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/rewards/daily_sign_dialog.h"
#include "ui/stack/ui_mod.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"

namespace App::Testing {
namespace {

using GameClient::ItemType;
using Screens::GameBoard;

// Replaces the outward links of the board with recorders and keeps the rest real. A test opens a
// screen, taps it through TapUi, and then reads videos_, banner_, pages_, stats_ or tips_ to see
// what the screen asked for.
class BoardScreens : public MenuWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    // The language is set before any page of the test opens, because the tests compare the texts
    // the pages show.
    TavPlugin::Localization::Localization::Init(TavPlugin::Localization::LanguageEnum::en);
    for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
      TavLocalization::LocalizedDict::Ins().Load(name);
    // The scene's menu stack, with a plain page standing in for the home page at its bottom.
    stack_ = Screens::ModMenu::Ins();
    ASSERT_NE(stack_, nullptr) << "the scene Menu has no menu stack";
    // The group is remembered by address, so a test can tell that closing the board uncovers this
    // very page and not a new one.
    home_ = stack_->Cover(
        TavUI::UIStack::Templates{Engine::SceneObject::CreateTemplate("Home", Engine::TransformKind::Rect)},
        false, {});

    Screens::BoardHost host;
    // Nothing finishes a video by itself. The callback waits in the queue until FinishVideo runs
    // it; clearing the queue plays the part of a cancelled video.
    host.showVideo = [this](std::function<void()> onFinish) { videos_.push_back(std::move(onFinish)); };
    host.showBanner = [this] { banner_.push_back(true); };
    host.hideBanner = [this] { banner_.push_back(false); };
    host.review = [this] { ++reviews_; };
    Screens::SetBoardHost(std::move(host));
    Screens::LinkBoardScreens(*module_);
    // Taken after LinkBoardScreens and changed in place: the recorders cannot be replaced by what
    // that call sets, and links such as playBankCoinFlight stay usable.
    GameClient::GameModule::Links links = module_->GetLinks();
    links.sendStat = [this](std::string_view id, const GameClient::GameModule::StatParams& params) {
      stats_.push_back({std::string(id), params});
    };
    links.levelPassInter = [this](int, const std::string& page) { pages_.push_back(page); };
    module_->SetLinks(std::move(links));
    // Replaces the toast link that would go to the scene's tip, so toasts can be read as text; the
    // wait indicator's links are kept.
    GameClient::ClientUi::Links ui = GameClient::ClientUi::GetLinks();
    ui.openCoinDialog = [this] { ++coinDialogs_; };
    ui.tip = [this](const std::string& text) { tips_.push_back(text); };
    GameClient::ClientUi::SetLinks(std::move(ui));
  }

  // The dictionaries, the board host and the time scale are shared beyond this fixture. The host's
  // callbacks hold this, and a test may end with a dialog open and the time scale at 0, so all
  // three are reset here.
  void TearDown() override {
    TavLocalization::LocalizedDict::Ins().UnLoad();
    Screens::SetBoardHost({});
    Engine::Time::SetTimeScale(1.0f);
  }

  // Level 1 loaded and the board page over it, as the home page's start button leaves them.
  void StartLevel(int level = 1) {
    // Raises the unlocked level when needed but never lowers it, so a test that has set a higher
    // one, as the rating test does with 4, keeps it.
    if (module_->UnlockedLevel() < level) module_->SetUnlockedLevel(level);
    ASSERT_TRUE(module_->LoadLevel(level));
    GameBoard::Show();
    ASSERT_NE(GameBoard::Ins(), nullptr) << "the board page did not open";
    // The guide opens once the level has dropped, so waiting for Playing has to come before
    // CloseGuides, which would otherwise find nothing to close.
    ASSERT_TRUE(WaitPlaying());
    CloseGuides();
  }

  // A new player's first level opens its guide once the level has dropped; close it as a player.
  void CloseGuides() {
    // Loops because another guide may be on top once one has closed. A failed ASSERT returns from
    // the function, so a guide that will not close cannot keep the loop running.
    while (auto* guide = Top<Screens::GuideDialog>()) {
      Engine::SceneObject* close = guide->GetSceneObject().Find("Content/Btn_Close");
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(TapUi(*close, [&] { return Top<Screens::GuideDialog>() == nullptr; }));
    }
  }

  // The home page opens the day's sign-in by itself when a day can be signed; close it as a
  // player, by its close button.
  void ShowHomePage() {
    Screens::MainBoard::Show();
    ASSERT_TRUE(StepUntil([&] { return Screens::MainBoard::Ins() != nullptr; }));
    using Screens::Rewards::DailySignDialog;
    const GameClient::Client* client = GameClient::Client::Ins();
    // Without a day to sign the dialog does not come, and waiting for it below would end as a
    // failure.
    if (client == nullptr || client->Sign() == nullptr || !client->Sign()->IsCanSign()) return;
    ASSERT_TRUE(StepUntil([&] { return Top<DailySignDialog>() != nullptr; }));
    Engine::Button* close = Top<DailySignDialog>()->TransClose->GetComponentInChildren<Engine::Button>();
    ASSERT_NE(close, nullptr);
    // The close control grows in after its delay; until then it takes no taps.
    ASSERT_TRUE(TapUi(*close, [&] { return Top<DailySignDialog>() == nullptr; }));
  }

  // The screen component T of the top group, if any.
  template <typename T>
  T* Top() const {
    // Looks just at the last group of the last page. A dialog that is open underneath another one
    // therefore gives null, and tests use that to tell which dialog is in front.
    if (stack_->Pages.empty() || stack_->Pages.back().empty()) return nullptr;
    // A group can hold a dimmer as well as its dialog, so each item is asked for the component;
    // items whose instance is gone are passed over.
    for (const TavUI::UIItem& item : stack_->Pages.back().back()->items)
      if (Engine::SceneObject* instance = item.Instance.Get())
        if (T* found = instance->GetComponent<T>()) return found;
    return nullptr;
  }

  static Engine::Vector3 Centre(const Engine::SceneObject& object) {
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const std::array<Engine::Vector3, 4> corners = object.GetRectTransform()->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
  }
  // Taps the centre of a UI object on screen once it is shown and has come to rest (dialogs drop
  // in), then waits for what the tap should bring.
  bool TapUi(const Engine::SceneObject& object, const std::function<bool()>& done) {
    // Empty at first and so unequal to any position, which means the object must be seen at the
    // same place on two looks in a row before it counts as at rest.
    std::optional<Engine::Vector3> last;
    const bool settled = StepUntil([&] {
      const Engine::Vector3 now = Centre(object);
      const bool still = last == now;
      last = now;
      // Standing still is not enough: a dialog waiting off screen or a hidden object also stands
      // still, and a tap there would hit nothing or something else.
      return still && object.ActiveInHierarchy() && now.x >= 0.0f && now.y >= 0.0f && now.x < kScreenWidth &&
             now.y < kScreenHeight;
    });
    if (!settled) return false;
    // The centre serves directly as the tap position, because on the overlay canvas world
    // positions are screen pixels.
    script_.Tap({last->x, last->y});
    return StepUntil(done, kTapDeadline);
  }
  bool TapUi(const Engine::Component& component, const std::function<bool()>& done) {
    return TapUi(component.GetSceneObject(), done);
  }
  Engine::SceneObject& Part(const Engine::Component& screen, const char* path) {
    // A missing part is recorded as a failure, and the screen's own object is returned so that the
    // caller still has a valid reference and the test can go on to its next check.
    Engine::SceneObject* found = screen.GetSceneObject().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? *found : screen.GetSceneObject();
  }

  void FinishVideo() {
    ASSERT_FALSE(videos_.empty()) << "no video was asked for";
    // The callback is moved out and its entry erased before it runs, since it may ask for another
    // video and so change videos_ during the call.
    std::function<void()> finish = std::move(videos_.front());
    videos_.erase(videos_.begin());
    finish();
  }

  int Props(ItemType type) const { return Screens::BagAmount(type); }
  void SetProps(ItemType type, int amount) { client_->Bag()->AcquireItemInfo(type)->SetAmount(amount); }
  void SetCoins(int coins) { client_->Bag()->Coin()->SetAmount(coins); }
  int StatCount(const std::string& id) const {
    int count = 0;
    // Counts exact names, so Ad_Reward_Any_Finish is not taken for Ad_Reward_Revival_Finish.
    for (const auto& [name, params] : stats_)
      count += name == id ? 1 : 0;
    return count;
  }

  TavUI::UIMod* stack_ = nullptr;
  TavUI::UIGroup* home_ = nullptr;
  // Callbacks of the videos asked for and not yet answered, oldest first. Many taps wait for the
  // size to reach 1, so a test must empty the queue before it asks again.
  std::vector<std::function<void()>> videos_;
  std::vector<bool> banner_;
  int reviews_ = 0;
  int coinDialogs_ = 0;
  std::vector<std::string> tips_;
  // The page names given to levelPassInter, one for each call, so a repeated call shows up as an
  // extra entry.
  std::vector<std::string> pages_;
  std::vector<std::pair<std::string, GameClient::GameModule::StatParams>> stats_;
};

TEST_F(BoardScreens, TheBoardShowsTheLevelAndItsStarsRunDownOnlyWhilePlaying) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  GameBoard* board = GameBoard::Ins();
  EXPECT_EQ(board->GetSceneObject().GetComponentInChildren<Engine::Text>()->GetText(), "Level：2");
  const float before = board->UseTime();
  StepSeconds(1.0f);
  EXPECT_LT(board->UseTime(), before);
  EXPECT_EQ(module_->GetNowStar(), 3);

  Manager().PauseGame(true);
  // Both values are read after the pause has begun, so any difference a second later can come from
  // the pause alone.
  const float pausedUse = board->UseTime();
  const float pausedPlay = board->haveUseTime;
  StepSeconds(1.0f);
  EXPECT_EQ(board->UseTime(), pausedUse) << "a pause stops the star timer";
  EXPECT_EQ(board->haveUseTime, pausedPlay) << "and the play time";
  Manager().PauseGame(false);
}

TEST_F(BoardScreens, PauseHoldsTheGameAndItsCloseResumesIt) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  GameBoard* board = GameBoard::Ins();
  // Opened through its button, not by Show, so that the way from the board's top bar to the dialog
  // is covered as well.
  ASSERT_TRUE(TapUi(Part(*board, "Top/Btn_Pause"), [&] { return Top<Screens::PauseDialog>() != nullptr; }));
  Screens::PauseDialog* pause = Top<Screens::PauseDialog>();
  EXPECT_EQ(Manager().State(), Game::GameState::Pause);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  EXPECT_NE(pause->Title()->GetText().find("Level：2"), std::string::npos) << pause->Title()->GetText();
  ASSERT_TRUE(
      TapUi(Part(*pause, "Content/Btn_Back"), [&] { return Top<Screens::PauseDialog>() == nullptr; }));
  EXPECT_EQ(Manager().State(), Game::GameState::Playing);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  // The exact sequence matters: one show when the dialog opens and one hide when it closes, with
  // no repeats between them.
  EXPECT_EQ(banner_, (std::vector<bool>{true, false}));
}

// Closing a pause used to set Playing on a level still dropping its objects.
TEST_F(BoardScreens, APauseDuringTheDropReturnsToTheDropAndItsEndSetsPlaying) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  // Puts the level back into its drop, so the pause begins from Spawning and not from Playing.
  Manager().ResetGame();
  ASSERT_EQ(Manager().State(), Game::GameState::Spawning);
  Screens::PauseDialog::Show();
  ASSERT_NE(Top<Screens::PauseDialog>(), nullptr);
  Top<Screens::PauseDialog>()->Close();
  // Read with no frame in between: closing restores the state the pause found, and it is the end
  // of the drop that later sets Playing.
  EXPECT_EQ(Manager().State(), Game::GameState::Spawning);
  EXPECT_TRUE(StepUntil([&] { return Manager().State() == Game::GameState::Playing; }));
}

TEST_F(BoardScreens, RestartFromThePauseClosesItFirstAndTheFreshLevelDropsBeforePlaying) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  Screens::PauseDialog::Show();
  Screens::PauseDialog* pause = Top<Screens::PauseDialog>();
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(
      TapUi(Part(*pause, "Content/Btn_Restart"), [&] { return Top<Screens::PauseDialog>() == nullptr; }));
  // The restart is already under way when the dialog is gone. Were the dialog closed after the
  // reset, its return to the earlier state could overwrite Spawning.
  EXPECT_EQ(Manager().State(), Game::GameState::Spawning);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(pages_, (std::vector<std::string>{"RestartLevel"}));
  EXPECT_TRUE(StepUntil([&] { return Manager().State() == Game::GameState::Playing; }));
}

TEST_F(BoardScreens, APropWithNoneLeftOpensThePurchaseAndBuyingNeedsTheCoins) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  SetProps(ItemType::PropMagic, 0);
  SetCoins(250);
  GameBoard* board = GameBoard::Ins();
  // AutoDis is the slot of the magic prop; the purchase dialog's type below confirms the pairing.
  const GameBoard::Prop& magic = board->PropAt(GameBoard::AutoDis);
  ASSERT_FALSE(magic.lockMask->GetSceneObject().ActiveSelf()) << "level 3 unlocks the magic prop";
  ASSERT_TRUE(TapUi(*magic.button, [&] { return Top<Screens::BuyPropDialog>() != nullptr; }));
  Screens::BuyPropDialog* buy = Top<Screens::BuyPropDialog>();
  EXPECT_EQ(buy->Type(), ItemType::PropMagic);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  // One prop costs 100 and 250 coins cover it, so the amount owned is green. At three props the
  // cost of 300 exceeds 250 and it turns red.
  EXPECT_EQ(buy->txtCost.Get()->GetText(), ":100/<Color=green>250</Color>");

  Engine::SceneObject& add = Part(*buy, "Content/Add");
  ASSERT_TRUE(TapUi(add, [&] { return buy->Num() == 2; }));
  ASSERT_TRUE(TapUi(add, [&] { return buy->Num() == 3; }));
  EXPECT_EQ(buy->txtCost.Get()->GetText(), ":300/<Color=red>250</Color>");
  EXPECT_TRUE(buy->btnOK.Get()->IsInteractable()) << "a player short of coins still reaches the coin dialog";
  // Short of coins, the button opens the coin dialog and toasts; the prop count and the 250 coins
  // must both be unchanged.
  ASSERT_TRUE(TapUi(*buy->btnOK.Get(), [&] { return coinDialogs_ == 1; }));
  EXPECT_EQ(Props(ItemType::PropMagic), 0);
  EXPECT_EQ(Screens::BagCoins(), 250);
  ASSERT_FALSE(tips_.empty());

  // Coins earned meanwhile show in the cost line at once.
  SetCoins(400);
  EXPECT_EQ(buy->txtCost.Get()->GetText(), ":300/<Color=green>400</Color>");
  // 400 coins less 3 times 100 leaves 100, and the badge on the board behind the dialog has to
  // follow from 0 to 3.
  ASSERT_TRUE(TapUi(*buy->btnOK.Get(), [&] { return Top<Screens::BuyPropDialog>() == nullptr; }));
  EXPECT_EQ(Props(ItemType::PropMagic), 3);
  EXPECT_EQ(Screens::BagCoins(), 100);
  EXPECT_EQ(magic.count->GetText(), "3");
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(BoardScreens, MinusStopsAtOneProp) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  Screens::BuyPropDialog::Show(ItemType::PropRevoke);
  Screens::BuyPropDialog* buy = Top<Screens::BuyPropDialog>();
  ASSERT_NE(buy, nullptr);
  // Called directly at the starting count of one: the count stays at 1 and the cost at 100, so it
  // can reach neither zero nor a negative price.
  buy->BtnMinus();
  EXPECT_EQ(buy->Num(), 1);
  EXPECT_EQ(buy->Cost(), 100);
}

TEST_F(BoardScreens, APropThatCannotActCostsNothingAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(5));
  SetProps(ItemType::PropRevoke, 2);
  GameBoard* board = GameBoard::Ins();
  const GameBoard::Prop& revert = board->PropAt(GameBoard::Revert);
  // Nothing on the table: there is nothing to put back.
  ASSERT_TRUE(TapUi(*revert.button, [&] { return StatCount("Use_Back_Rune") == 1; }));
  // The prop was tapped but had nothing to undo, so the amount is the same 2 that the statistic
  // reports under have=.
  EXPECT_EQ(Props(ItemType::PropRevoke), 2);
  const auto& params = stats_.back().second;
  ASSERT_EQ(params.size(), 2u);
  // The equals sign is part of the recorded name, and the order of the two entries is checked
  // along with their values.
  EXPECT_EQ(params[0].first, "level=");
  EXPECT_EQ(std::get<int>(params[0].second), 5);
  EXPECT_EQ(params[1].first, "have=");
  EXPECT_EQ(std::get<int>(params[1].second), 2);
  // The button is off while it shakes, which keeps a second tap from sending the statistic again,
  // and it must come back by itself.
  EXPECT_FALSE(revert.button->IsInteractable()) << "it shakes first";
  EXPECT_TRUE(StepUntil([&] { return revert.button->IsInteractable(); }));
}

TEST_F(BoardScreens, LockMasksFollowTheUnlockLevels) {
  struct Case {
    int level;
    bool autoDisLocked;
    bool revertLocked;
    bool rePosLocked;
  };
  // The masks go at levels 3, 5 and 8. The cases take both sides of the first step and the exact
  // level of the other two: at 5 the undo prop is open while the shuffle prop is still locked.
  const Case cases[] = {
      {2, true, true, true}, {3, false, true, true}, {5, false, false, true}, {8, false, false, false}};
  for (const Case& c : cases) {
    if (GameBoard::Ins() == nullptr) {
      ASSERT_NO_FATAL_FAILURE(StartLevel(c.level));
    } else {
      // From the second case on the page is already open, so the new level is loaded beneath it
      // and the masks are refreshed by hand.
      module_->SetUnlockedLevel(c.level);
      ASSERT_TRUE(module_->LoadLevel(c.level));
      GameBoard::Ins()->RefreshPropState();
    }
    const GameBoard* board = GameBoard::Ins();
    EXPECT_EQ(board->PropAt(GameBoard::AutoDis).lockMask->GetSceneObject().ActiveSelf(), c.autoDisLocked)
        << c.level;
    EXPECT_EQ(board->PropAt(GameBoard::Revert).lockMask->GetSceneObject().ActiveSelf(), c.revertLocked)
        << c.level;
    EXPECT_EQ(board->PropAt(GameBoard::RePos).lockMask->GetSceneObject().ActiveSelf(), c.rePosLocked)
        << c.level;
  }
}

TEST_F(BoardScreens, ALockedPropToastsItsUnlockLevel) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  const GameBoard::Prop& rePos = GameBoard::Ins()->PropAt(GameBoard::RePos);
  // The tap goes to the lock's own button, which lies over the prop; the unlock level 8 is then
  // looked for in the toast, whatever the words around it.
  ASSERT_TRUE(TapUi(*rePos.lockButton, [&] { return !tips_.empty(); }));
  EXPECT_NE(tips_.back().find('8'), std::string::npos) << tips_.back();
}

TEST_F(BoardScreens, TheWinDialogGoesOnWithTheNextLevelButton) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  // Wins by real taps on the board, so the dialog comes from the game's own report of the win and
  // not from a call to Show.
  ASSERT_TRUE(PlayToWin(200));
  ASSERT_TRUE(StepUntil([&] { return Top<Screens::GameWinDialog>() != nullptr; }));
  Screens::GameWinDialog* win = Top<Screens::GameWinDialog>();
  EXPECT_EQ(win->CoinText.Get()->GetText(), "+100");
  ASSERT_TRUE(TapUi(*win->NextButton(), [&] { return Top<Screens::GameWinDialog>() == nullptr; }));
  EXPECT_EQ(module_->NowLevel(), 2);
  // A single entry shows that going on to the next level asks for the interstitial once.
  EXPECT_EQ(pages_, (std::vector<std::string>{"NextLevel"}));
  EXPECT_TRUE(StepUntil(
      [&] { return GameBoard::Ins() != nullptr && Manager().State() == Game::GameState::Playing; }));
  EXPECT_EQ(GameBoard::Ins()->GetSceneObject().GetComponentInChildren<Engine::Text>()->GetText(), "Level：2");
}

TEST_F(BoardScreens, TheLastLevelsWinHasNoNextButton) {
  // Just the current level matters here, so the dialog is opened without playing the last level
  // through.
  ASSERT_NO_FATAL_FAILURE(StartLevel(module_->MaxLevel()));
  Screens::GameWinDialog::Show();
  Screens::GameWinDialog* win = Top<Screens::GameWinDialog>();
  ASSERT_NE(win, nullptr);
  // The button is hidden and not merely disabled, as there is no level to go on to.
  EXPECT_FALSE(win->NextButton()->GetSceneObject().ActiveSelf());
}

TEST_F(BoardScreens, AFinishedRevivalVideoFreesASlotAndPlayGoesOnACancelledOneDoesNot) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  auto visible = VisibleByKind();
  ASSERT_FALSE(visible.empty());
  ASSERT_TRUE(TapAndLand(*visible.begin()->second.front()));
  ASSERT_EQ(Manager().TableMatchObjects().size(), 1u);

  // Reports the loss directly; one object on the table is enough, because the test is about
  // freeing it and not about how the table fills.
  module_->OnGameLose();
  Screens::GameFailedProDialog* offer = Top<Screens::GameFailedProDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  ASSERT_TRUE(TapUi(Part(*offer, "Content/ExtraBtn"), [&] { return videos_.size() == 1; }));
  videos_.clear();  // cancelled: nothing comes back
  StepSeconds(0.5f);
  // With no answer from the video the offer stays open and time stays stopped, so the player can
  // still choose.
  EXPECT_EQ(Top<Screens::GameFailedProDialog>(), offer);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

  // A second tap must ask for a new video; a cancelled one may not leave the button blocked.
  ASSERT_TRUE(TapUi(Part(*offer, "Content/ExtraBtn"), [&] { return videos_.size() == 1; }));
  FinishVideo();
  EXPECT_EQ(Top<Screens::GameFailedProDialog>(), nullptr);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(Manager().State(), Game::GameState::Playing);
  // The revival takes the object off the table over some frames, so this waits, while the state
  // and the time scale are right at once.
  EXPECT_TRUE(StepUntil([&] { return Manager().TableMatchObjects().empty(); }));
  // Two videos were asked for and one finished, so the finish is counted once.
  EXPECT_EQ(StatCount("Ad_Reward_Revival_Finish"), 1);
}

TEST_F(BoardScreens, EveryWayOutNamesItsPage) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* button;
    const char* page;
  };
  const Case cases[] = {
      {"revival replay", [] { Screens::GameFailedProDialog::Show(); }, "Content/ReplayBtn", "RePlay"},
      {"lose restart", [] { Screens::GameLoseDialog::Show(); }, "Content/Btn_Restart", "RestartLevel"},
      {"lose home", [] { Screens::GameLoseDialog::Show(); }, "Content/Btn_Home", "MainBoard"},
      {"win home", [] { Screens::GameWinDialog::Show(); }, "Content/Btn_Home", "MainBoard"},
      {"pause home", [] { Screens::PauseDialog::Show(); }, "Content/Btn_Home", "MainBoard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ways home close the board, so the next case needs a new level; after a replay or restart
    // the board is still there and is used again.
    if (GameBoard::Ins() == nullptr) {
      ASSERT_NO_FATAL_FAILURE(StartLevel(2));
    }
    pages_.clear();
    c.open();
    const TavUI::UIGroup* group = stack_->Pages.back().back().get();
    // The dialog is the last item of its group, above the dimmer, so it is found without naming
    // its type.
    Engine::SceneObject* dialog = group->items.back().Instance.Get();
    ASSERT_NE(dialog, nullptr);
    Engine::SceneObject* button = dialog->Find(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(TapUi(*button, [&] { return !pages_.empty(); }));
    EXPECT_EQ(pages_, (std::vector<std::string>{c.page}));
    // A replay or restart leaves a level dropping. Waiting for its end keeps the next dialog from
    // opening in the middle of it.
    ASSERT_TRUE(StepUntil([&] { return Manager().State() != Game::GameState::Spawning; }));
  }
}

// The revival's close used to show the home page again over the one the two closes uncover.
TEST_F(BoardScreens, ClosingTheRevivalOfferLeavesOneHomePage) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  Screens::GameFailedProDialog::Show();
  Screens::GameFailedProDialog* offer = Top<Screens::GameFailedProDialog>();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(TapUi(Part(*offer, "Content/CloseBtn"), [&] { return GameBoard::Ins() == nullptr; }));
  // One page with one group whose address is home_: another home page on top would raise the
  // counts, and one put in its place would change the address.
  ASSERT_EQ(stack_->Pages.size(), 1u);
  EXPECT_EQ(stack_->Pages.back().size(), 1u);
  EXPECT_EQ(stack_->Pages.back().back().get(), home_);
}

TEST_F(BoardScreens, TheRatingPromptAfterLevelTwoAndItsStars) {
  // Sets up what the prompt is tried with: reviews supported, the first offer still open and no
  // rating given yet. From here the level decides whether it appears.
  client_->Config().SupportReview = true;
  client_->Config().rate_open = 2;
  module_->SetUnlockedLevel(4);
  module_->SetIsFirstPraise(true);
  module_->SetIsAlreadyPraise(false);
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  Screens::GameWinDialog::Show();
  // The same settings give no prompt at level 1, so the one at level 2 comes from the level.
  EXPECT_EQ(Top<Screens::PraiseDialog>(), nullptr) << "not after level 1";
  stack_->Back(true);

  ASSERT_TRUE(module_->LoadLevel(2));
  ASSERT_TRUE(WaitPlaying());
  Screens::GameWinDialog::Show();
  Screens::PraiseDialog* praise = Top<Screens::PraiseDialog>();
  ASSERT_NE(praise, nullptr);
  EXPECT_FALSE(praise->OKBtn.Get()->IsInteractable()) << "no rating before a star";
  // Three stars count as a bad rating: the statistic goes out, but no store review is asked for
  // and the player is not marked as having rated.
  ASSERT_TRUE(TapUi(*praise->star3.Get(), [&] { return praise->star_get == 3; }));
  ASSERT_TRUE(TapUi(*praise->OKBtn.Get(), [&] { return Top<Screens::PraiseDialog>() == nullptr; }));
  EXPECT_EQ(StatCount("Rate_Game_Bad"), 1);
  EXPECT_FALSE(module_->IsAlreadyPraise());
  EXPECT_EQ(reviews_, 0);
  // The offer is used up even by a bad rating, which is why the win on level 4 below brings no
  // prompt.
  EXPECT_FALSE(module_->IsFirstPraise());
  stack_->Back(true);

  ASSERT_TRUE(module_->LoadLevel(4));
  Screens::GameWinDialog::Show();
  EXPECT_EQ(Top<Screens::PraiseDialog>(), nullptr) << "offered once";

  // Opens the offer again so that the other side of the limit can be tried: four stars send the
  // good statistic, ask for one review and mark the player as having rated.
  module_->SetIsFirstPraise(true);
  stack_->Back(true);
  Screens::GameWinDialog::Show();
  praise = Top<Screens::PraiseDialog>();
  ASSERT_NE(praise, nullptr);
  ASSERT_TRUE(TapUi(*praise->star4.Get(), [&] { return praise->star_get == 4; }));
  ASSERT_TRUE(TapUi(*praise->OKBtn.Get(), [&] { return Top<Screens::PraiseDialog>() == nullptr; }));
  EXPECT_EQ(StatCount("Rate_Game_Good"), 1);
  EXPECT_EQ(reviews_, 1);
  EXPECT_TRUE(module_->IsAlreadyPraise());
}

TEST_F(BoardScreens, ThePiggyBankPaysAtTheFifteenthVideo) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  module_->SetAddBankMoneyNum(400);
  ASSERT_TRUE(TapUi(Part(*GameBoard::Ins(), "Top/Btn_Bank"),
                    [&] { return Top<Screens::PiggyBankDialog>() != nullptr; }));
  Screens::PiggyBankDialog* bank = Top<Screens::PiggyBankDialog>();
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  // 400 coins are below the limit, so the tap must end in a toast; videos_ staying empty shows
  // that no video was asked for.
  ASSERT_TRUE(TapUi(Part(*bank, "Content/Watch"), [&] { return !tips_.empty(); }));
  EXPECT_TRUE(videos_.empty()) << "below 1000 coins there is no video";
  stack_->Back(true);

  // A full bank, a video count of zero and an empty purse make the payout plain: whatever the
  // purse holds at the end came from the bank.
  module_->SetAddBankMoneyNum(1200);
  module_->SetWatchAdsTimes(0);
  SetCoins(0);
  Screens::PiggyBankDialog::Show();
  bank = Top<Screens::PiggyBankDialog>();
  ASSERT_NE(bank, nullptr);
  // Fourteen finished videos must pay nothing. FinishVideo empties the queue each time, so
  // reaching size 1 again means that this round's tap asked for a new video.
  for (int video = 1; video <= 14; ++video) {
    ASSERT_TRUE(TapUi(Part(*bank, "Content/Watch"), [&] { return videos_.size() == 1; })) << video;
    FinishVideo();
  }
  EXPECT_EQ(bank->WatchAdsTimesText.Get()->GetText(), "14/15");
  EXPECT_EQ(Screens::BagCoins(), 0);
  ASSERT_TRUE(TapUi(Part(*bank, "Content/Watch"), [&] { return videos_.size() == 1; }));
  FinishVideo();
  // The fifteenth video moves the whole 1200 into the purse, empties the bank, closes the dialog
  // and lets time run again.
  EXPECT_EQ(Screens::BagCoins(), 1200);
  EXPECT_EQ(module_->AddBankMoneyNum(), 0);
  EXPECT_EQ(Top<Screens::PiggyBankDialog>(), nullptr);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(BoardScreens, ANewPlayersFirstLevelOpensTheFirstGuideWhoseStillGivesWayToTheClip) {
  // Loads the level without StartLevel, which would close the guide this test wants to look at.
  ASSERT_TRUE(module_->LoadLevel(1));
  GameBoard::Show();
  ASSERT_TRUE(StepUntil([&] { return Top<Screens::GuideDialog>() != nullptr; }));
  Screens::GuideDialog* guide = Top<Screens::GuideDialog>();
  EXPECT_TRUE(guide->TransGuideStep1.Get()->ActiveSelf());
  EXPECT_FALSE(guide->TransGuideStep2.Get()->ActiveSelf());
  EXPECT_TRUE(guide->Cover(0)->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return !guide->Cover(0)->GetSceneObject().ActiveSelf(); }));
  // The still covers the clip while its first frames play, so the clip must be past kCoverFrames
  // by the time the still is hidden.
  EXPECT_GT(guide->player1.Get()->Frame(), Screens::GuideDialog::kCoverFrames);
}

TEST_F(BoardScreens, ABankDepositFliesCoinsFromTheTripleOnTheTipLayerIntoTheBank) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  GameBoard* board = GameBoard::Ins();
  Engine::SceneObject& tips = TavUI::ModTip::Ins()->GetSceneObject();
  // The tip layer may already have children, so the coins are counted as a difference, and the
  // first new coin is the child at this index.
  const int before = tips.ChildCount();
  const Game::MatchObject* somewhere = Manager().AllMatchObjects().front();
  const Engine::Vector3 from = somewhere->GetTransform().Position();
  // Calls the link the game module uses for a deposit, with the world position of an object
  // standing in for the triple.
  module_->GetLinks().playBankCoinFlight(from.x, from.y, from.z);
  // The number of coins varies from flight to flight, so a range of 5 to 9 is accepted and
  // CoinsFlying is used for the exact comparison.
  EXPECT_GE(board->CoinsFlying(), 5);
  EXPECT_LE(board->CoinsFlying(), 9);
  EXPECT_EQ(tips.ChildCount() - before, board->CoinsFlying()) << "the coins fly over the pages";
  // They start where the triple shows on screen.
  const Engine::Vector3 screen = BoardCamera().WorldToScreenPoint(from);
  const Engine::Vector3 first = tips.GetChild(before)->GetTransform().Position();
  EXPECT_NEAR(first.x, screen.x, 1.0f);
  EXPECT_NEAR(first.y, screen.y, 1.0f);
  EXPECT_TRUE(StepUntil([&] { return board->CoinsFlying() == 0; }));
  // The coin objects must be gone as well as the counter; otherwise each deposit would leave
  // children on the tip layer.
  EXPECT_TRUE(StepUntil([&] { return tips.ChildCount() == before; }));
}

// A player's way through the first ten levels: only taps, on the home page's start button, the
// board, the guides' close buttons and the win dialog's next button (closing a rating prompt by
// its exit should one come).
TEST_F(BoardScreens, ABotWinsLevelsOneToTenFromTheHomePageThroughTheBoardAndTheWinDialog) {
  ASSERT_NO_FATAL_FAILURE(ShowHomePage());
  const Engine::Button* start = Screens::MainBoard::Ins()->BtnStartGame.Get();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(TapUi(*start, [&] { return GameBoard::Ins() != nullptr; }));
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    // Each round starts from the state the last one left: the next button has loaded the following
    // level, and this waits until it has dropped.
    ASSERT_TRUE(WaitPlaying());
    CloseGuides();
    ASSERT_EQ(Manager().Level(), level);
    ASSERT_TRUE(PlayToWin(400));
    // Either dialog may be in front, since a rating prompt hides the win dialog from Top. The
    // prompt is closed first, and then the win dialog has to be there.
    ASSERT_TRUE(StepUntil(
        [&] { return Top<Screens::GameWinDialog>() != nullptr || Top<Screens::PraiseDialog>() != nullptr; }));
    if (Screens::PraiseDialog* praise = Top<Screens::PraiseDialog>()) {
      ASSERT_TRUE(
          TapUi(Part(*praise, "Content/Exit"), [&] { return Top<Screens::PraiseDialog>() == nullptr; }));
    }
    Screens::GameWinDialog* win = Top<Screens::GameWinDialog>();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(TapUi(*win->NextButton(), [&] { return Top<Screens::GameWinDialog>() == nullptr; }));
  }
  // Each win unlocks the next level, so ten wins starting from level 1 end with 11 unlocked.
  EXPECT_EQ(module_->UnlockedLevel(), 11);
}

TEST_F(BoardScreens, EachVideoButtonSendsItsClickAndFinishWithItsSceneAndPlace) {
  using Params = GameClient::GameModule::StatParams;
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* button;
    // any holds the parameters of the two general events and own those of the specific pair. Names
    // are compared as written: the coin videos use scenes where the other two use scene.
    Params any;
    const char* click;
    const char* finish;
    Params own;
  };
  const auto text = [](const char* value) { return GameClient::GameModule::StatValue(std::string(value)); };
  const Case cases[] = {
      {"win coins",
       [] { Screens::GameWinDialog::Show(); },
       "Content/BtnReward",
       {{"scenes", text("addCoin")}, {"local", text("GameWinDialog")}},
       "Ad_Reward_GetCoin_Click",
       "Ad_Reward_GetCoin_Finish",
       {{"local", text("GameWinDialog")}}},
      {"pause coins",
       [] { Screens::PauseDialog::Show(); },
       "Content/Btn_Reward",
       {{"scenes", text("addCoin")}, {"local", text("PauseDialog")}},
       "Ad_Reward_GetCoin_Click",
       "Ad_Reward_GetCoin_Finish",
       {{"local", text("PauseDialog")}}},
      {"revival",
       [] { Screens::GameFailedProDialog::Show(); },
       "Content/ExtraBtn",
       {{"scene", text("WatchAds")}, {"local", text("GameFailedProDialog")}},
       "Ad_Reward_Revival_Click",
       "Ad_Reward_Revival_Finish",
       {{"local", text("GameFailedProDialog")}}},
      {"prop",
       [] { Screens::BuyPropDialog::Show(ItemType::PropShuffling); },
       "Content/Video",
       {{"scene", text("GetPron")}, {"local", text("BuyPronDialog")}},
       "Ad_Reward_GetRune_Click",
       "Ad_Reward_GetRune_Finish",
       {{"Runename", text("PropShuffling")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stats_.clear();
    c.open();
    Engine::SceneObject* dialog = stack_->Pages.back().back()->items.back().Instance.Get();
    ASSERT_NE(dialog, nullptr);
    Engine::SceneObject* button = dialog->Find(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(TapUi(*button, [&] { return videos_.size() == 1; }));
    FinishVideo();
    // Exactly four events, in order: general click, specific click, general finish, specific
    // finish. A fifth would mean that some event was sent twice.
    ASSERT_EQ(stats_.size(), 4u);
    EXPECT_EQ(stats_[0], (std::pair<std::string, Params>{"Ad_Reward_Any_Click", c.any}));
    EXPECT_EQ(stats_[1], (std::pair<std::string, Params>{c.click, c.own}));
    EXPECT_EQ(stats_[2], (std::pair<std::string, Params>{"Ad_Reward_Any_Finish", c.any}));
    EXPECT_EQ(stats_[3], (std::pair<std::string, Params>{c.finish, c.own}));
    // The coin videos leave their dialog open; the others closed theirs.
    if (Top<Screens::GameWinDialog>() != nullptr || Top<Screens::PauseDialog>() != nullptr)
      stack_->Back(true);
    ASSERT_NE(GameBoard::Ins(), nullptr);
    // The next case opens its dialog over a level in play, so the pause or revival of this one has
    // to be over.
    ASSERT_TRUE(StepUntil([&] { return Manager().State() == Game::GameState::Playing; }));
  }
}

TEST_F(BoardScreens, TheBannerShowsWhileEachDialogThatWantsItIsOpen) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  struct Case {
    const char* name;
    std::function<void()> open;
    bool banner;
  };
  const Case cases[] = {
      {"win", [] { Screens::GameWinDialog::Show(); }, true},
      {"lose", [] { Screens::GameLoseDialog::Show(); }, true},
      {"pause", [] { Screens::PauseDialog::Show(); }, true},
      {"buy prop", [] { Screens::BuyPropDialog::Show(ItemType::PropMagic); }, true},
      {"guide", [] { Screens::GuideDialog::Show(Screens::GuideType::All); }, true},
      {"piggy bank", [] { Screens::PiggyBankDialog::Show(); }, false},
      {"revival", [] { Screens::GameFailedProDialog::Show(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    banner_.clear();
    c.open();
    // Checked right after opening, with no frame in between: the dialog asks for its banner at
    // once, and the two that want none leave the record empty.
    EXPECT_EQ(banner_, c.banner ? std::vector<bool>{true} : std::vector<bool>{});
    stack_->Back(true);
    const std::vector<bool> after = c.banner ? std::vector<bool>{true, false} : std::vector<bool>{};
    // The hide may come some frames after the close, so it is waited for. Where no banner is
    // wanted both lists are empty and the wait ends at once; the line below prints the lists if
    // they differ.
    EXPECT_TRUE(StepUntil([&] { return banner_ == after; }, kTapDeadline));
    EXPECT_EQ(banner_, after);
  }
}

// A video answered after its dialog closed must not close whatever is on top by then.
TEST_F(BoardScreens, AVideoFinishingAfterItsDialogClosedGrantsOnceAndClosesNothingElse) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(3));
  SetProps(ItemType::PropMagic, 0);
  Screens::BuyPropDialog::Show(ItemType::PropMagic);
  Screens::BuyPropDialog* buy = Top<Screens::BuyPropDialog>();
  ASSERT_NE(buy, nullptr);
  // Methods are called directly so that the video is still pending when the dialog closes, an
  // order that taps and animations would make slow to arrange.
  buy->ADs();
  ASSERT_EQ(videos_.size(), 1u);
  buy->BtnCancel();
  Screens::PauseDialog::Show();
  ASSERT_NE(Top<Screens::PauseDialog>(), nullptr);
  FinishVideo();
  // The player watched the video, so the prop is granted although its dialog is gone, and the
  // badge on the board shows the new 1.
  EXPECT_EQ(Props(ItemType::PropMagic), 1);
  EXPECT_NE(Top<Screens::PauseDialog>(), nullptr) << "the pause stays open";
  EXPECT_EQ(GameBoard::Ins()->PropAt(GameBoard::AutoDis).count->GetText(), "1");
  stack_->Back(true);
}

TEST_F(BoardScreens, ARevivalWhoseOfferIsGoneDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  Screens::GameFailedProDialog::Show();
  Screens::GameFailedProDialog* offer = Top<Screens::GameFailedProDialog>();
  ASSERT_NE(offer, nullptr);
  offer->OnExtraBtnClick();
  ASSERT_EQ(videos_.size(), 1u);
  // The replay starts the level afresh, so the pending video now belongs to a loss that no longer
  // exists.
  offer->BtnRePlay();
  ASSERT_TRUE(StepUntil([&] { return Manager().State() == Game::GameState::Playing; }));
  Screens::PauseDialog::Show();
  // Clears the click events, so that anything recorded from here on comes from the late finish.
  stats_.clear();
  FinishVideo();
  EXPECT_NE(Top<Screens::PauseDialog>(), nullptr) << "the pause stays open";
  // A revival taking effect here would set the game to Playing beneath the open pause dialog.
  EXPECT_EQ(Manager().State(), Game::GameState::Pause);
  EXPECT_EQ(StatCount("Ad_Reward_Revival_Finish"), 0);
  stack_->Back(true);
}

TEST_F(BoardScreens, HomeFromTheBoardsDialogsReturnsToTheOneHomePage) {
  struct Case {
    const char* name;
    std::function<void()> open;
    const char* button;
  };
  const Case cases[] = {
      {"win", [] { Screens::GameWinDialog::Show(); }, "Content/Btn_Home"},
      {"lose", [] { Screens::GameLoseDialog::Show(); }, "Content/Btn_Home"},
      {"pause", [] { Screens::PauseDialog::Show(); }, "Content/Btn_Home"},
      {"revival close", [] { Screens::GameFailedProDialog::Show(); }, "Content/CloseBtn"},
  };
  ASSERT_NO_FATAL_FAILURE(ShowHomePage());
  Screens::MainBoard* home = Screens::MainBoard::Ins();
  // The number of pages with just the home page open; every way back has to return to it, or pages
  // would pile up from case to case.
  const std::size_t pages = stack_->Pages.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TapUi(*home->BtnStartGame.Get(), [&] { return GameBoard::Ins() != nullptr; }));
    ASSERT_TRUE(WaitPlaying());
    CloseGuides();
    c.open();
    Engine::SceneObject* dialog = stack_->Pages.back().back()->items.back().Instance.Get();
    ASSERT_NE(dialog, nullptr);
    Engine::SceneObject* button = dialog->Find(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(TapUi(*button, [&] { return GameBoard::Ins() == nullptr; }));
    EXPECT_EQ(stack_->Pages.size(), pages);
    EXPECT_EQ(stack_->Pages.back().back().get(), Screens::MainBoard::Group());
    // The same object and not merely some home page, which is also why the pointer taken before
    // the loop can be used in each round.
    EXPECT_EQ(Screens::MainBoard::Ins(), home);
  }
}

TEST_F(BoardScreens, TheStarTimerDropsAStarAtEachQuarterAndStaysAtNoneOnceRunOut) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  GameBoard* board = GameBoard::Ins();
  const float starTime = module_->FindLevel(1)->StarTime;
  ASSERT_GT(starTime, 0.0f);
  struct Case {
    float fill;
    int stars;
  };
  // The limits lie at three, two and one quarters of the star time. With 100 seconds, 76 left
  // still gives three stars, 74 gives two, 49 one and 24 none.
  const Case cases[] = {{0.76f, 3}, {0.74f, 2}, {0.49f, 1}, {0.24f, 0}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    // The deadline covers the whole star time plus ten seconds. In the last case the right side is
    // 0 and the comparison is strict, so the timer has to end slightly below zero.
    ASSERT_TRUE(StepUntil([&] { return board->UseTime() < c.fill * starTime; }, starTime + 10.0f));
    EXPECT_EQ(module_->GetNowStar(), c.stars);
    for (int star = 0; star < 3; ++star) {
      const Engine::Image* image =
          board->GetSceneObject()
              .Find(("Top/Timer/Star" + std::to_string(star) + "/Img_Start" + std::to_string(star)).c_str())
              ->GetComponent<Engine::Image>();
      // Stars are lit from the left: with two stars, images 0 and 1 are shown and 2 is hidden.
      EXPECT_EQ(image->GetSceneObject().ActiveSelf(), star < c.stars) << "star " << star;
    }
  }
  const float ranOut = board->UseTime();
  const float played = board->haveUseTime;
  // Two more seconds part the two clocks: the star timer must keep its exact last value while the
  // play time still grows.
  StepSeconds(2.0f);
  EXPECT_EQ(board->UseTime(), ranOut) << "the timer stops once run out";
  EXPECT_EQ(module_->GetNowStar(), 0);
  EXPECT_GT(board->haveUseTime, played) << "the play time goes on";
}

TEST_F(BoardScreens, TheGiftSlidesToItsPlaceAfterItsRealTimeDelayEvenWhilePaused) {
  // Set before the level starts, because the board page decides about its gift when it opens.
  client_->Config().game_rev_gift = 1;
  ASSERT_NO_FATAL_FAILURE(StartLevel(2));
  GameBoard* board = GameBoard::Ins();
  // Paused before the flight is over, so arriving at the target shows that the delay and the slide
  // do not run on game time.
  Manager().PauseGame(true);
  ASSERT_TRUE(board->IsGiftFlying);
  ASSERT_TRUE(StepUntil([&] { return !board->IsGiftFlying; }));
  const Engine::Vector3 icon = board->GetSceneObject().Find("Top/Btn_Icon")->GetTransform().Position();
  const Engine::Vector3 target = board->TransGiftPos.Get()->GetTransform().Position();
  EXPECT_NEAR(icon.x, target.x, 0.01f);
  EXPECT_NEAR(icon.y, target.y, 0.01f);
  Manager().PauseGame(false);
}

TEST_F(BoardScreens, APropThatActsTakesOneFromTheBag) {
  ASSERT_NO_FATAL_FAILURE(StartLevel(5));
  SetProps(ItemType::PropRevoke, 2);
  // Brings the badge in line with the amount just set, so the check for 2 below starts from a
  // known text.
  GameBoard::Ins()->RefreshPropState();
  auto visible = VisibleByKind();
  ASSERT_FALSE(visible.empty());
  // Puts one object on the table, which gives the undo prop something to take back; without it the
  // tap would cost nothing.
  ASSERT_TRUE(TapAndLand(*visible.begin()->second.front()));
  const GameBoard::Prop& revert = GameBoard::Ins()->PropAt(GameBoard::Revert);
  EXPECT_EQ(revert.count->GetText(), "2");
  ASSERT_TRUE(TapUi(*revert.button, [&] { return Props(ItemType::PropRevoke) == 1; }));
  EXPECT_EQ(revert.count->GetText(), "1");
  // The object flies back over some frames, so the table is empty later than the bag is charged.
  EXPECT_TRUE(StepUntil([&] { return Manager().TableMatchObjects().empty(); }));
  // This statistic belongs to the tap that could not act; a successful undo must not send it.
  EXPECT_EQ(StatCount("Use_Back_Rune"), 0);
}
}  // namespace
}  // namespace App::Testing
