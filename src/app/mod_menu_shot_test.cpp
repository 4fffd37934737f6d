// The scene "Menu" as the window draws it: the loading view while the client starts, and its two
// stacks: a dimmer opened on the page stack darkens the board, and a toast on the tip stack shows
// over it undimmed, in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "app/app_bootstrap.h"
#include "app/testing/screen_shot_world.h"
#include "client/client_ui.h"
#include "engine/ui/canvas_group.h"
#include "foundation/storage/player_prefs_aes.h"
#include "screens/menu/mod_menu.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"

namespace App::Testing {
namespace {

class ModMenuShotTest : public ScreenShotWorld {};

TEST_F(ModMenuShotTest, TheLoadingViewShowsTheTitleAndASpinnerUntilTheClientIsReady) {
  BootThroughMenu();
  std::function<void()> startHeld;
  HoldTheClientsStart(startHeld);
  Screens::ModMenu::BootLinks links = Screens::ModMenu::GetBootLinks();
  links.checkUpdate = [](TavPlugin::Data::Json::JObjectPtr,
                         std::shared_ptr<TavPlugin::Update::IUpdateListener>) {};
  Screens::ModMenu::SetBootLinks(std::move(links));

  const int cx = kScreenWidth / 2;
  // The title panel: 900 by 220 reference pixels, its middle 420 above the screen's.
  const float scale = std::min(kScreenWidth / 1125.0F, kScreenHeight / 2436.0F);
  const int panelX = cx - static_cast<int>(420 * scale);
  const int panelY = kScreenHeight / 2 - static_cast<int>(420 * scale);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    // The boot reads the stored language, and the view's texts are filled when it first shows.
    TavPlugin::PlayerPrefsAES::SetString("lang", language.suffix);
    startHeld = nullptr;
    runtime_.LoadScene("Menu");
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(startHeld); }))
        << "the menu did not start the client";
    runtime_.Step(kFrame);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("menu-loading-") + language.suffix + ".png", image));
    EXPECT_LT(ColourDistance(image.At(40, kScreenHeight / 2), 0x8E, 0xD1, 0xF2), 30) << "the sky backdrop";
    EXPECT_LT(ColourDistance(image.At(40, kScreenHeight - 120), 0x8E, 0xD1, 0xF2), 30)
        << "the backdrop reaches the bottom";
    const std::uint8_t* panel = image.At(panelX, panelY);
    EXPECT_GT(panel[0], 200) << "the yellow title panel";
    EXPECT_LT(panel[2], 150);
  }

  startHeld();
  ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited() && HomePageShown(); })) << "no home page";
  ASSERT_NE(Screens::ModMenu::Ins()->goLoading.Get(), nullptr);
  EXPECT_FALSE(Screens::ModMenu::Ins()->goLoading->ActiveSelf());
}

TEST_F(ModMenuShotTest, TheTipStackDrawsOverADialogOfThePageStack) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr) << "the scene Menu has no page stack";
  ASSERT_NE(TavUI::ModTip::Ins(), nullptr);
  runtime_.Step(kFrame);
  const Engine::RgbaImage board = Draw();

  ASSERT_NE(menu->Overlay({"UI/AlphaBGBlock"}, {}), nullptr);
  runtime_.Step(kFrame);
  const Engine::RgbaImage dimmed = Draw();
  const int cx = kScreenWidth / 2;
  // 70 % black over the board leaves under a third of its brightness.
  for (const int y : {100, kScreenHeight / 2, kScreenHeight - 100}) {
    const std::uint8_t* before = board.At(cx, y);
    const std::uint8_t* after = dimmed.At(cx, y);
    EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) / 2) << "y " << y;
  }

  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    UseLanguage(language.language);
    ASSERT_TRUE(StepUntil([] {
      return TavUI::CommonTip::Ins() == nullptr || !TavUI::CommonTip::Ins()->GetSceneObject().ActiveSelf();
    }));
    GameClient::ClientUi::Tip(
        language.language == TavPlugin::Localization::LanguageEnum::zh ? "金币不足" : "Not enough coins");
    TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tip->canvasGroup->Alpha() == 1.0F; }));
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("mod-menu-tip-") + language.suffix + ".png", image));
    const std::uint8_t* panel = image.At(cx - 160, kScreenHeight / 2);
    EXPECT_GT(panel[0], 240) << "the toast's cream panel, not dimmed";
    EXPECT_GT(panel[2], 200);
    EXPECT_LT(ColourDistance(dimmed.At(cx, 100), image.At(cx, 100)), 30)
        << "the dimmed board above the toast";
  }
  menu->Back(true);
  runtime_.Step(kFrame);
  EXPECT_TRUE(menu->Pages.empty() || menu->Pages.back().empty());
}

}  // namespace
}  // namespace App::Testing
