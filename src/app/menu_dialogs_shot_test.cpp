// The menu side's dialogs as the window draws them over the board, in Chinese and in English:
// menu-coin-dialog-<lang>.png and menu-setting-dialog-<lang>.png in render-output/ (and in
// SCREENS_PNG_DIR).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/testing/screen_shot_world.h"
#include "client/client.h"
#include "client/wall_paper_module.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "screens/menu/coin_dialog.h"
#include "screens/menu/level_board.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "screens/menu/wallpaper.h"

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
  Screens::MainBoard::Show();
  runtime_.Step(kFrame);
  // The sign-in may have opened over the home page by itself; the pictures show the home page.
  while (menu->Pages.size() == 1 && menu->Pages.back().size() > 1)
    menu->Back(true);
  GameClient::WallPaperInfo* locked = nullptr;
  for (GameClient::WallPaperInfo* info : client_->WallPaper()->GetWallPaperList())
    if (!info->IsUnlock() && locked == nullptr) locked = info;
  ASSERT_NE(locked, nullptr);
  const std::vector<Dialog> dialogs = {
      {"menu-coin-dialog", [] { Screens::CoinDialog::Show(); }},
      {"menu-setting-dialog", [] { Screens::SettingDialog::Show(); }},
      {"menu-wallpaper-dialog", [locked] { Screens::WallpaperDialog::Show(locked, {}); }},
      {"menu-level-board", [] { Screens::LevelBoard::Show(); }}};
  for (const ShotLanguage& language : ShotLanguages()) {
    UseLanguage(language.language);
    {
      SCOPED_TRACE(std::string("home-") + language.suffix);
      // The home page again, so that its texts are in this language.
      menu->BackTo(nullptr, true);
      Screens::MainBoard::Show();
      runtime_.Step(kFrame);
      while (menu->Pages.size() == 1 && menu->Pages.back().size() > 1)
        menu->Back(true);
      StepSeconds(0.5f);
      ASSERT_TRUE(Save(std::string("menu-home-") + language.suffix + ".png", Draw()));
      ExpectTextsFit(*Screens::MainBoard::Ins()->GetSceneObject().Find("Word"));
      Screens::MainBoard::Ins()->OpenWallPaperPanel();
      StepSeconds(0.8f);
      ASSERT_TRUE(Save(std::string("menu-home-wallpapers-") + language.suffix + ".png", Draw()));
      Screens::MainBoard::Ins()->CloseWallPaperPanel();
      StepSeconds(0.8f);
    }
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
      // The cream panel around the middle (the level list: its cells), the page dimmed above it.
      if (std::string(dialog.name) != "menu-level-board") {
        EXPECT_GT(Share(image, cx - 180, cy - 20, cx + 180, cy + 20, 0xFF, 0xF3, 0xDC) +
                      Share(image, cx - 180, cy - 20, cx + 180, cy + 20, 0xFF, 0xFF, 0xFF),
                  0.2f);
        const std::uint8_t* dim = image.At(cx, 20);
        EXPECT_LT(dim[0] + dim[1] + dim[2], 300) << "the dimmer above the dialog";
      } else {
        // The current level's cell is green, a locked one blue.
        EXPECT_GT(Share(image, 60, 220, 170, 320, 0x5C, 0xCB, 0x4F), 0.2f) << "level 1, the current one";
      }
      menu->Back(true);
      runtime_.Step(kFrame);
    }
  }
  EXPECT_EQ(TemplateProblems(log), "") << "every class, field and sprite the templates name is known";
}

}  // namespace
}  // namespace App::Testing
