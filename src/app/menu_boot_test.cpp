// The game booted by the menu's own boot module, as the executable will: the scene "Menu"
// starts the client, shows the home page with the chosen wallpaper, and does so again after the
// client restarts the game.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "app/app_bootstrap.h"
#include "app/testing/menu_world.h"
#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_info.h"
#include "client/wall_paper_module.h"
#include "engine/ui/raw_image.h"
#include "foundation/localization/localization.h"
#include "screens/menu/level_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

// The constructor swaps in boot links of its own, so that loading the scene "Menu" leads through
// StartClient to MainBoard::Show, with the update check reduced to a counter. The links belong to
// ModMenu as a class and not to one menu, so they must be set before LoadScene and taken out again
// when the fixture goes. The boot spreads over frames: the tests step the runtime until a
// condition holds and look at the pages after that.
class MenuBootTest : public MenuWorld {
 protected:
  MenuBootTest() {
    // This time is static and outlives a test. The first test counts exactly one update check, so
    // each test starts from the reset state whatever ran before it.
    Screens::ModMenu::ResetPassUpdateTimeForTests();
    Screens::ModMenu::BootLinks links;
    // The bool says only whether StartClient gave back a client. How the start ended comes later,
    // through onDone and its exception pointer.
    links.startClient = [](std::function<void(std::exception_ptr)> onDone) {
      return StartClient(std::move(onDone)) != nullptr;
    };
    links.showHome = [] { Screens::MainBoard::Show(); };
    // Both arguments are ignored, so the listener hears nothing. The lambda holds this, which ties
    // the links to the fixture's lifetime.
    links.checkUpdate = [this](TavPlugin::Data::Json::JObjectPtr,
                               std::shared_ptr<TavPlugin::Update::IUpdateListener>) { ++checks_; };
    Screens::ModMenu::SetBootLinks(std::move(links));
  }
  ~MenuBootTest() override {
    // Emptied here because checkUpdate writes to checks_; a menu booted after this fixture would
    // otherwise call into a destroyed object.
    Screens::ModMenu::SetBootLinks({});
    Screens::ModMenu::ResetPassUpdateTimeForTests();
  }

  // Looks only at the home page's object and its parents, and counts a missing instance as not
  // shown. ModMenu::HomeShown, tested at the end, also minds the loading view and what lies on
  // top.
  static bool HomeShown() {
    return Screens::MainBoard::Ins() != nullptr &&
           Screens::MainBoard::Ins()->GetSceneObject().ActiveInHierarchy();
  }

  int checks_ = 0;
};

TEST_F(MenuBootTest, TheMenuBootsToTheHomePageAndAChosenWallpaperSurvivesARestart) {
  runtime_.LoadScene("Menu");
  ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited() && HomeShown(); })) << "no home page";
  EXPECT_EQ(checks_, 1) << "the first check of the process runs";
  EXPECT_NE(TavPlugin::Localization::Localization::Language(),
            TavPlugin::Localization::LanguageEnum::unkonwn);

  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::WallPaperInfo* paper = client->WallPaper()->GetWallPaperList()[3];
  // Exactly the price, so that the unlocking below can be paid.
  client->Bag()->Coin()->SetAmount(paper->Data->CurrencyAmount);
  ASSERT_TRUE(paper->Unlock());
  ASSERT_TRUE(client->WallPaper()->UsePaper(paper->Data->ID));
  const int chosenId = paper->Data->ID;
  // Kept for its address alone and never read through, as the page that shows it goes away in the
  // restart.
  const Engine::Texture2D* chosen = Screens::MainBoard::Ins()->RImgBackGround->GetTexture().get();
  ASSERT_NE(chosen, nullptr);

  // The handle turns false once the old page is destroyed. Without it the wait could end on its
  // first look, with the old client still inited and the old page still up.
  const Engine::Handle<Engine::SceneObject> before = Screens::MainBoard::Ins()->GetSceneObject().GetHandle();
  client->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return !before && GameClient::Client::IsInited() && HomeShown(); }))
      << "no home page after the restart";
  // The old client and its wallpapers are gone; only the id is asked of the new one.
  EXPECT_EQ(GameClient::Client::Ins()->WallPaper()->NowIndex(), chosenId);
  EXPECT_EQ(Screens::MainBoard::Ins()->RImgBackGround->GetTexture().get(), chosen)
      << "the chosen wallpaper shows at once";
}

TEST_F(MenuBootTest, TheSceneLoadingViewCoversTheBootUntilTheClientIsReady) {
  // Stays empty until the menu asks for the client; calling it lets the start go on. The hold has
  // to be in place before the scene loads.
  std::function<void()> startHeld;
  HoldTheClientsStart(startHeld);
  runtime_.LoadScene("Menu");
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(startHeld); })) << "the menu did not start the client";
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->goLoading.Get(), nullptr) << "the scene names no loading view";
  EXPECT_TRUE(menu->goLoading->ActiveInHierarchy());
  EXPECT_FALSE(HomeShown());

  startHeld();
  ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited() && HomeShown(); })) << "no home page";
  // ActiveSelf reads the view's own switch, so a hidden parent would not be enough to pass.
  EXPECT_FALSE(menu->goLoading->ActiveSelf()) << "the loading view stays over the home page";
}

TEST_F(MenuBootTest, TheHomePageCountsAsShownOnlyOnTopWithTheLoadingViewHidden) {
  runtime_.LoadScene("Menu");
  bool shownBeforeReady = false;
  ASSERT_TRUE(StepUntil([&] {
    Screens::ModMenu* menu = Screens::ModMenu::Ins();
    const bool shown = menu != nullptr && menu->HomeShown();
    // Noted at every look, because by the time the wait ends the client may be ready and an early
    // showing would go unseen.
    if (shown && !GameClient::Client::IsInited()) shownBeforeReady = true;
    return shown;
  })) << "the home page never counted as shown";
  EXPECT_FALSE(shownBeforeReady) << "shown while the client was still starting behind the loading view";
  Screens::ModMenu& menu = *Screens::ModMenu::Ins();
  EXPECT_TRUE(HomeShown());

  // A fresh player's sign-in lies over the home page: still the home page's page.
  ASSERT_TRUE(StepUntil([&] { return menu.Pages.back().size() > 1; })) << "no dialog over the home page";
  EXPECT_TRUE(menu.HomeShown());

  Screens::LevelBoard::Show();
  runtime_.Step(kFrame);
  EXPECT_FALSE(menu.HomeShown()) << "the level list covers the home page";
  menu.Back(true);
  runtime_.Step(kFrame);
  EXPECT_TRUE(menu.HomeShown()) << "back on the home page";

  // The scene may name no loading view; one made here stands for it.
  if (menu.goLoading.Get() == nullptr)
    menu.goLoading = Engine::Handle<Engine::SceneObject>(Engine::SceneObject::Create("Loading"));
  // No frame is stepped between the switch and the question, so HomeShown must read the view's
  // state when called.
  menu.goLoading->SetActive(true);
  EXPECT_FALSE(menu.HomeShown()) << "the loading view hides the home page";
  menu.goLoading->SetActive(false);
  EXPECT_TRUE(menu.HomeShown());
}

}  // namespace
}  // namespace App::Testing
