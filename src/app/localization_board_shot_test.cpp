// The localization page as the window draws it, in Chinese and in English:
// menu-localization-board-<lang>.png in render-output/ (and in SCREENS_PNG_DIR).

#include <gtest/gtest.h>

#include <string>

#include "app/testing/screen_shot_world.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "screens/menu/localization_board.h"
#include "screens/menu/mod_menu.h"

namespace App::Testing {
namespace {

class LocalizationBoardShotTest : public ScreenShotWorld {};

TEST_F(LocalizationBoardShotTest, ThePageInBothLanguages) {
  Engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    UseLanguage(language.language);
    Screens::LocalizationBoard::Show();
    runtime_.Step(kFrame);
    const Engine::SceneObject* root = menu->Pages.back().back()->items.back().Instance.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<Screens::LocalizationBoard>(), nullptr);
    StepSeconds(0.3f);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("menu-localization-board-") + language.suffix + ".png", image));

    ExpectTextsFit(*root);
    // The page's sky blue over the board, the cream panel in the middle and its brown text.
    EXPECT_LT(ColourDistance(image.At(20, kScreenHeight - 20), 0xBF, 0xE8, 0xFF), 30);
    EXPECT_LT(ColourDistance(image.At(kScreenWidth / 2 - 160, kScreenHeight / 2 + 60), 0xFF, 0xF3, 0xDC), 60);
    int brown = 0;
    for (int x = 60; x < kScreenWidth - 60; ++x)
      for (int y = kScreenHeight / 2 - 130; y < kScreenHeight / 2 + 70; ++y)
        if (ColourDistance(image.At(x, y), 0x6B, 0x3E, 0x1E) < 120) ++brown;
    EXPECT_GT(brown, 200) << "the text is drawn";
    menu->Back(true);
    runtime_.Step(kFrame);
  }
  EXPECT_EQ(TemplateProblems(log), "") << "every class, field, method and sprite the template names is known";
}

}  // namespace
}  // namespace App::Testing
