// A toast over the board as the window shows it, in Chinese and in English, drawn by the GL and UI
// renderers on a virtual display. The pictures go to render-output/ (menu-toast-zh.png,
// menu-toast-en.png) and to the files MENU_TOAST_ZH_PNG and MENU_TOAST_EN_PNG name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/testing/screen_shot_world.h"
#include "client/client_ui.h"
#include "engine/render/png_file.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/tip/common_tip.h"

namespace App::Testing {
namespace {

// The board with the menu's UI over it, as the window shows it.
class MenuToastScreenshotTest : public ScreenShotWorld {};

TEST_F(MenuToastScreenshotTest, AToastShowsOverTheBoardInBothLanguages) {
  StartGame();
  struct Case {
    const char* language;
    std::string text;
    const char* variable;
  };
  const std::vector<Case> cases = {
      {"zh", "今日奖励已领取，明天再来吧", "MENU_TOAST_ZH_PNG"},
      {"en", "Today's reward is taken: come back tomorrow", "MENU_TOAST_EN_PNG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(StepUntil([] {
      return TavUI::CommonTip::Ins() == nullptr || !TavUI::CommonTip::Ins()->GetSceneObject().ActiveSelf();
    }));
    const Engine::RgbaImage before = Draw();
    GameClient::ClientUi::Tip(c.text);
    TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tip->canvasGroup->Alpha() == 1.0F; }));
    const Engine::RgbaImage image = Draw();
    const std::string name = std::string("menu-toast-") + c.language + ".png";
    ASSERT_TRUE(Engine::WritePng(std::filesystem::path("render-output") / name, image));
    if (const char* copy = std::getenv(c.variable); copy != nullptr && *copy != '\0') {
      ASSERT_TRUE(Engine::WritePng(copy, image));
    }

    // 900 x 170 units at 960 / 2436 pixels a unit: about 355 x 67 pixels around the centre.
    const int cx = kScreenWidth / 2;
    const int cy = kScreenHeight / 2;
    const std::uint8_t* panel = image.At(cx - 160, cy);
    EXPECT_GT(panel[0], 240) << "the panel's cream left of the text";
    EXPECT_GT(panel[2], 200);
    EXPECT_LT(ColourDistance(before.At(cx, 100), image.At(cx, 100)), 30) << "the board above the toast";
    EXPECT_LT(ColourDistance(before.At(cx, kScreenHeight - 100), image.At(cx, kScreenHeight - 100)), 30)
        << "the board below the toast";
    int ink = 0;
    for (int y = cy - 25; y < cy + 25; ++y) {
      for (int x = cx - 150; x < cx + 150; ++x) {
        const std::uint8_t* pixel = image.At(x, y);
        if (pixel[0] < 160 && pixel[1] < 120 && pixel[2] < 100) ++ink;
      }
    }
    EXPECT_GT(ink, 150) << "the text's strokes";
    int drawn = 0;
    for (const unsigned char byte : c.text)
      if ((byte & 0xC0U) != 0x80U && byte != ' ') ++drawn;
    EXPECT_EQ(tip->content->VisibleGlyphCount(), drawn) << "every character is drawn";
  }
}

}  // namespace
}  // namespace App::Testing
