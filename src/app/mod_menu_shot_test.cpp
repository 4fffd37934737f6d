// The scene "Menu"'s two stacks as the window draws them: a dimmer opened on the page stack
// darkens the board, and a toast on the tip stack shows over it undimmed, in both languages.

#include <gtest/gtest.h>

#include <string>

#include "app/testing/screen_shot_world.h"
#include "client/client_ui.h"
#include "engine/ui/canvas_group.h"
#include "screens/menu/mod_menu.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"

namespace App::Testing {
namespace {

class ModMenuShotTest : public ScreenShotWorld {};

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
