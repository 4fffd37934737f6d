// The home page, the level list and the wallpaper panel on the real client and templates,
// driven by taps and swipes through the event system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/daily_sign_module.h"
#include "client/game_module.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_module.h"
#include "engine/ui/raw_image.h"
#include "screens/menu/coin.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/level_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/wallpaper.h"

namespace App::Testing {
namespace {

using Screens::LevelBoard;
using Screens::LevelItem;
using Screens::MainBoard;
using Stat = ScriptedMenuServices::Stat;

// Shared ground for the home page tests: the real client and menu run, while the links that would
// leave the page are replaced by counters. A test taps or swipes, steps frames until the menu
// settles, then compares the menu's top page, the module's level and the recorded calls. The
// counters begin with what showing the page itself caused, not at zero for each tap.
class HomePageTest : public ScreensWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    // The links go in before MainBoard::Show because showing the page already uses them: the
    // banner call and the sign-in that opens by itself are checked by tests that never trigger
    // them.
    Screens::ScreenLinks::Links links;
    links.showGameBoard = [this] { ++boardsShown_; };
    links.showDailySign = [this] { ++signShown_; };
    links.banner = [this](bool shown) { banner_.push_back(shown); };
    Screens::ScreenLinks::SetLinks(std::move(links));
    MainBoard::Show();
    runtime_.Step(kFrame);
    // Tests dereference MainBoard::Ins() without a check of their own, so a page that is absent
    // after one frame has to stop them here.
    ASSERT_NE(MainBoard::Ins(), nullptr);
  }
  // The links are static and their lambdas hold this fixture's address. Left in place they would
  // write into a destroyed object once the next test shows a page.
  void TearDown() override { Screens::ScreenLinks::SetLinks({}); }

  Screens::ModMenu& Menu() const { return *Screens::ModMenu::Ins(); }

  // Two frames: the press and the release.
  void Settle() { StepSeconds(0.1f); }

  // Levels count from 1 and scroller cells from 0, so level 6 is cell 5. Answers null when the
  // scroller has no cell built for that level.
  LevelItem* Cell(LevelBoard& board, int level) const {
    Engine::GridCellHolder* holder = board.ScrollerLevel->CellFor(level - 1);
    return holder != nullptr && holder->Root() != nullptr ? holder->Root()->GetComponent<LevelItem>()
                                                          : nullptr;
  }

  ScriptedMenuServices services_;
  int boardsShown_ = 0;
  int signShown_ = 0;
  // Every banner call in order, so back() is the state last asked for.
  std::vector<bool> banner_;
};

// Level 2 is loaded while level 4 is unlocked, so the two candidates differ and the start button's
// choice can be told apart.
TEST_F(HomePageTest, StartPlaysTheHighestUnlockedLevelOnTheBoard) {
  module_->SetUnlockedLevel(4);
  ASSERT_TRUE(module_->LoadLevel(2));
  ASSERT_TRUE(WaitPlaying());
  // Drops what loading level 2 may have logged. The comparison below is for the whole list, so a
  // second Level_Start or any other entry fails it too.
  services_.stats.clear();
  ASSERT_TRUE(Tap(MainBoard::Ins()->BtnStartGame));
  ASSERT_TRUE(StepUntil([&] { return boardsShown_ == 1; }));
  EXPECT_EQ(module_->NowLevel(), 4) << "the unlocked level, not the one played last";
  EXPECT_EQ(services_.stats, (std::vector<Stat>{{"Level_Start", {{"level", 4}}}}));
}

// With 5 unlocked and 3 loaded, levels 1 to 5 carry the pass mark, 6 to 8 the lock, and 3 has both
// the pass and the current mark.
TEST_F(HomePageTest, TheLevelListMarksPassedLockedAndCurrentLevelsAndStartsOnlyUnlockedOnes) {
  module_->SetUnlockedLevel(5);
  ASSERT_TRUE(module_->LoadLevel(3));
  ASSERT_TRUE(WaitPlaying());
  ASSERT_TRUE(Tap(MainBoard::Ins()->BtnLevel));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<LevelBoard>() != nullptr; }));
  LevelBoard* board = MenuTop<LevelBoard>();
  runtime_.Step(kFrame);
  for (int level = 1; level <= 8; ++level) {
    SCOPED_TRACE(level);
    LevelItem* cell = Cell(*board, level);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->TxtLevel->GetText(), std::to_string(level));
    EXPECT_EQ(cell->GoPass->ActiveSelf(), level <= 5);
    // Despite its name, GoUnlocked is the mark of a level that is still locked: on for 6, off for
    // 5.
    EXPECT_EQ(cell->GoUnlocked->ActiveSelf(), level > 5);
    EXPECT_EQ(cell->GoNow->ActiveSelf(), level == 3);
  }

  // Cleared before the locked tap rather than after it, so a Level_Start wrongly logged for level
  // 6 would show as an extra entry in the last check.
  services_.stats.clear();
  // The tap itself must land; the refusal shows only in the page and the counter staying as they
  // were. The loop above has already proved that this cell exists.
  ASSERT_TRUE(Tap(&Cell(*board, 6)->GetSceneObject()));
  Settle();
  EXPECT_EQ(MenuTop<LevelBoard>(), board) << "a locked level does nothing";
  EXPECT_EQ(boardsShown_, 0);

  ASSERT_TRUE(Tap(&Cell(*board, 4)->GetSceneObject()));
  ASSERT_TRUE(StepUntil([&] { return boardsShown_ == 1; }));
  EXPECT_EQ(module_->NowLevel(), 4);
  EXPECT_EQ(MenuTop<LevelBoard>(), nullptr) << "the list closed";
  EXPECT_EQ(services_.stats, (std::vector<Stat>{{"Level_Start", {{"level", 4}}}}));
}

TEST_F(HomePageTest, TheListsBackButtonReturnsToTheHomePageAndTheBannerFollowsIt) {
  ASSERT_FALSE(banner_.empty());
  EXPECT_TRUE(banner_.back()) << "the banner shows with the home page";
  ASSERT_TRUE(Tap(MainBoard::Ins()->BtnLevel));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<LevelBoard>() != nullptr; }));
  EXPECT_FALSE(banner_.back()) << "covered, the home page hides it";
  ASSERT_TRUE(Tap(MenuTop<LevelBoard>()->BtnBack));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<MainBoard>() != nullptr; }));
  EXPECT_TRUE(banner_.back());
}

TEST_F(HomePageTest, OnlyASwipeOfMoreThanFiftyPixelsToTheLeftOpensTheLevelList) {
  // A point of the swipe area, clear of the buttons.
  const Engine::Vector2 start(kScreenWidth / 2.0f, 80.0f);
  std::vector<Engine::RaycastResult> hits;
  Engine::EventSystem::Current()->RaycastAll(start, hits);
  ASSERT_FALSE(hits.empty());
  // The topmost hit must be the swipe area, otherwise the press would go to a button and the cases
  // would test nothing.
  ASSERT_EQ(hits.front().object->Name(), "SwipeArea");
  struct Case {
    float dx;
    bool opens;
  };
  // The limit is strict: 50 pixels left does nothing, 51 opens the list, and 200 to the right does
  // nothing. The opening case comes last because the list then covers the swipe area.
  for (const Case& c : {Case{-50.0f, false}, Case{200.0f, false}, Case{-51.0f, true}}) {
    SCOPED_TRACE(c.dx);
    script_.Press(start);
    runtime_.Step(kFrame);
    script_.Release(start + Engine::Vector2(c.dx, 0.0f));
    Settle();
    EXPECT_EQ(MenuTop<LevelBoard>() != nullptr, c.opens);
  }
}

TEST_F(HomePageTest, TheSignInOpensByItselfWhenADayCanBeSignedAndTheDecorationsDimWhileCovered) {
  // The sign-in was opened, if at all, during SetUp, and exactly once. The next line makes sure
  // that the expected count here is 1 and not 0.
  EXPECT_EQ(signShown_, client_->Sign()->IsCanSign() ? 1 : 0);
  EXPECT_TRUE(client_->Sign()->IsCanSign()) << "a fresh player can sign the first day";
  Screens::MainBGManager* background = Screens::MainBGManager::Ins();
  ASSERT_NE(background, nullptr);
  ASSERT_TRUE(Tap(MainBoard::Ins()->BtnLevel));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<LevelBoard>() != nullptr; }));
  EXPECT_FLOAT_EQ(background->flower->GetColor().a, Screens::MainBGManager::kCoveredAlpha);
  EXPECT_FLOAT_EQ(background->word->GetColor().a, Screens::MainBGManager::kCoveredAlpha);
  for (const auto& hidden : background->hide)
    EXPECT_FALSE(hidden->ActiveSelf());
  Menu().Back(true);
  ASSERT_TRUE(StepUntil([&] { return MenuTop<MainBoard>() != nullptr; }));
  EXPECT_FLOAT_EQ(background->flower->GetColor().a, 1.0f);
  for (const auto& hidden : background->hide)
    EXPECT_TRUE(hidden->ActiveSelf());
}

// Adds access to the wallpaper strip of the home page. Coins are set directly in the bag, so each
// test can place the player just above, at or below a price.
class WallpaperPanelTest : public HomePageTest {
 protected:
  GameClient::WallPaperModule& Papers() const { return *client_->WallPaper(); }
  // Looks only through the cells now shown and matches by wallpaper id, so null means scrolled out
  // of view as well as unknown.
  Screens::PaperItem* CellOf(int id) const {
    Lumo::SimpleScroller* scroller = MainBoard::Ins()->ScrollerPaperPanel.Get();
    for (const int index : scroller->ShownIndices())
      if (Engine::GridCellHolder* holder = scroller->CellFor(index))
        if (auto* cell = holder->Root()->GetComponent<Screens::PaperItem>())
          if (cell->Info != nullptr && cell->Info->Data->ID == id) return cell;
    return nullptr;
  }
  void OpenPanel() {
    MainBoard::Ins()->OpenWallPaperPanel();
    // Waits out the slide and 0.2 s more, so that taps aim at cells that have stopped moving.
    StepSeconds(MainBoard::kPanelSlide + 0.2f);
  }
  void SetCoins(int coins) { client_->Bag()->Coin()->SetAmount(coins); }
};

TEST_F(WallpaperPanelTest, CellsShowLockAndSelectionAndATapChoosesAnOwnedOne) {
  OpenPanel();
  const std::vector<GameClient::WallPaperInfo*> list = Papers().GetWallPaperList();
  ASSERT_GE(list.size(), 2U);
  for (GameClient::WallPaperInfo* info : list) {
    SCOPED_TRACE(info->Data->ID);
    Screens::PaperItem* cell = CellOf(info->Data->ID);
    if (cell == nullptr) continue;  // scrolled out of view
    const bool priced = info->Data->CurrencyType != GameClient::CurrencyType::None;
    // A free wallpaper never shows the lock, whatever IsUnlock answers; a priced one shows it
    // until it is bought.
    EXPECT_EQ(cell->goLock->ActiveSelf(), priced && !info->IsUnlock());
    EXPECT_EQ(cell->goSelect->ActiveSelf(), info->IsInUse());
    EXPECT_FALSE(cell->goVIP->ActiveSelf());
  }
  // The free wallpaper is in use; tapping it again changes nothing and opens nothing.
  Screens::PaperItem* free = CellOf(list.front()->Data->ID);
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(Tap(&free->GetSceneObject()));
  Settle();
  EXPECT_EQ(MenuTop<Screens::WallpaperDialog>(), nullptr);
  EXPECT_EQ(Papers().NowIndex(), list.front()->Data->ID);
}

TEST_F(WallpaperPanelTest, ABoughtWallpaperLosesItsLockAndIsChosenByTheNextTap) {
  OpenPanel();
  GameClient::WallPaperInfo* paper = Papers().GetWallPaperList()[1];
  ASSERT_FALSE(paper->IsUnlock());
  // Ten coins over the price, so the remainder checked after the purchase shows that exactly the
  // price was taken.
  SetCoins(paper->Data->CurrencyAmount + 10);
  Screens::PaperItem* cell = CellOf(paper->Data->ID);
  ASSERT_NE(cell, nullptr);
  // Textures are compared by address: the same pointer means that the background was not switched.
  const Engine::Texture2D* before = MainBoard::Ins()->RImgBackGround->GetTexture().get();

  ASSERT_TRUE(Tap(&cell->GetSceneObject()));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<Screens::WallpaperDialog>() != nullptr; }));
  Screens::WallpaperDialog* dialog = MenuTop<Screens::WallpaperDialog>();
  EXPECT_EQ(dialog->TxtCoin->GetText(), std::to_string(paper->Data->CurrencyAmount));
  ASSERT_TRUE(Tap(dialog->BtnBuy));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<Screens::WallpaperDialog>() == nullptr; }));
  EXPECT_TRUE(paper->IsUnlock());
  EXPECT_EQ(Screens::CurrentCoins(), 10);
  EXPECT_FALSE(cell->goLock->ActiveSelf());
  EXPECT_FALSE(cell->goSelect->ActiveSelf()) << "bought, not yet chosen";
  EXPECT_EQ(MainBoard::Ins()->RImgBackGround->GetTexture().get(), before)
      << "the background waits for the choice";

  // The same cell now takes the other path: being owned, it is chosen by the tap, where the first
  // tap opened the purchase dialog.
  ASSERT_TRUE(Tap(&cell->GetSceneObject()));
  ASSERT_TRUE(StepUntil([&] { return Papers().NowIndex() == paper->Data->ID; }));
  EXPECT_TRUE(cell->goSelect->ActiveSelf());
  EXPECT_NE(MainBoard::Ins()->RImgBackGround->GetTexture().get(), before) << "the chosen wallpaper shows";
}

// Buying used to close whatever was on top after the purchase: with too few coins that was the
// coin dialog the purchase had just opened, and the callback ran for nothing bought.
TEST_F(WallpaperPanelTest, TooFewCoinsKeepTheCoinDialogOnTopAndRunNoCallback) {
  GameClient::WallPaperInfo* paper = Papers().GetWallPaperList()[1];
  // One coin short, the closest amount that must still be refused.
  SetCoins(paper->Data->CurrencyAmount - 1);
  int called = 0;
  Screens::WallpaperDialog::Show(paper, [&called] { ++called; });
  runtime_.Step(kFrame);
  Screens::WallpaperDialog* dialog = MenuTop<Screens::WallpaperDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Tap(dialog->BtnBuy));
  ASSERT_TRUE(StepUntil([&] { return MenuTop<Screens::CoinDialog>() != nullptr; }));
  // Seeing the coin dialog once is not enough, since a late close could still remove it; these
  // extra frames give that time to happen.
  Settle();
  EXPECT_NE(MenuTop<Screens::CoinDialog>(), nullptr) << "the coin dialog stays on top";
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(paper->IsUnlock());
  EXPECT_EQ(Screens::CurrentCoins(), paper->Data->CurrencyAmount - 1);
}

TEST_F(WallpaperPanelTest, TheChosenWallpaperShowsBehindANewHomePage) {
  GameClient::WallPaperInfo* paper = Papers().GetWallPaperList()[2];
  SetCoins(paper->Data->CurrencyAmount);
  // Bought and chosen through the module, without the panel or dialog, with exactly the price in
  // the bag: an amount equal to the price is enough.
  ASSERT_TRUE(paper->Unlock());
  ASSERT_TRUE(Papers().UsePaper(paper->Data->ID));
  const Engine::Texture2D* chosen = MainBoard::Ins()->RImgBackGround->GetTexture().get();
  ASSERT_NE(chosen, nullptr);
  // A new home page, as after a restart: the wallpaper shows at once, before any choice.
  Menu().BackTo(nullptr, true);
  MainBoard::Show();
  runtime_.Step(kFrame);
  ASSERT_NE(MainBoard::Ins(), nullptr);
  // Equal addresses mean that the new page shows the very texture object the old page had, not
  // merely a similar picture.
  EXPECT_EQ(MainBoard::Ins()->RImgBackGround->GetTexture().get(), chosen);
}

}  // namespace
}  // namespace App::Testing
