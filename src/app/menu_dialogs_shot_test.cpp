// The menu side's dialogs as the window draws them over the board, in Chinese and in English:
// menu-coin-dialog-<lang>.png and menu-setting-dialog-<lang>.png in render-output/ (and in
// SCREENS_PNG_DIR).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/testing/screen_shot_world.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"

namespace App::Testing {
namespace {

class MenuDialogsShotTest : public ScreenShotWorld {
 protected:
  // The share of pixels in a box (screen pixels from the top left) close to a colour.
  static float Share(const Engine::RgbaImage& image, int x0, int y0, int x1, int y1, std::uint8_t r,
                     std::uint8_t g, std::uint8_t b) {
    int near = 0;
    int all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all)
        if (ColourDistance(image.At(x, y), r, g, b) < 90) ++near;
    return all == 0 ? 0.0f : static_cast<float>(near) / static_cast<float>(all);
  }
  // Every text under root shows all of its characters (none cut by its box).
  static void ExpectTextsFit(const Engine::SceneObject& root) {
    for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
      int drawn = 0;
      for (const unsigned char byte : text->GetText())
        if ((byte & 0xC0U) != 0x80U && byte != ' ') ++drawn;
      EXPECT_EQ(text->VisibleGlyphCount(), drawn) << text->GetSceneObject().Name() << ": " << text->GetText();
    }
  }
};

TEST_F(MenuDialogsShotTest, TheCoinAndSettingDialogsInBothLanguages) {
  Engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  struct Dialog {
    const char* name;
    std::function<void()> show;
  };
  const std::vector<Dialog> dialogs = {{"menu-coin-dialog", [] { Screens::CoinDialog::Show(); }},
                                       {"menu-setting-dialog", [] { Screens::SettingDialog::Show(); }}};
  for (const ShotLanguage& language : ShotLanguages()) {
    UseLanguage(language.language);
    for (const Dialog& dialog : dialogs) {
      SCOPED_TRACE(std::string(dialog.name) + "-" + language.suffix);
      dialog.show();
      ASSERT_FALSE(menu->Pages.empty());
      const Engine::SceneObject* root = menu->Pages.back().back()->items.back().Instance.Get();
      ASSERT_NE(root, nullptr);
      StepSeconds(0.5f);
      const Engine::RgbaImage image = Draw();
      ASSERT_TRUE(Save(std::string(dialog.name) + "-" + language.suffix + ".png", image));
      ExpectTextsFit(*root);
      const int cx = kScreenWidth / 2;
      const int cy = kScreenHeight / 2;
      // The cream panel around the middle, the board dimmed above and below it.
      EXPECT_GT(Share(image, cx - 180, cy - 20, cx + 180, cy + 20, 0xFF, 0xF3, 0xDC) +
                    Share(image, cx - 180, cy - 20, cx + 180, cy + 20, 0xFF, 0xFF, 0xFF),
                0.2f);
      const std::uint8_t* dim = image.At(cx, 20);
      EXPECT_LT(dim[0] + dim[1] + dim[2], 200) << "the dimmer above the dialog";
      menu->Back(true);
      runtime_.Step(kFrame);
    }
  }
  std::string problems;
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find("[Templates]") != std::string::npos ||
        line.text.find("[UI] Sprite") != std::string::npos)
      problems += line.text + "\n";
  EXPECT_EQ(problems, "") << "every class, field and sprite the templates name is known";
}

}  // namespace
}  // namespace App::Testing
