// The online services' dialogs as the window draws them over the home page, in Chinese and in
// English: services-redeem-code-<lang>.png (empty and typed) and services-qr-code-<lang>.png in
// render-output/ (and in SCREENS_PNG_DIR).

#include <gtest/gtest.h>

#include <string>

#include "app/testing/screen_shot_world.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/qr_code_dialog.h"
#include "screens/services/redeem_code_dialog.h"

namespace App::Testing {
namespace {

class ServiceDialogsShotTest : public ScreenShotWorld {
 protected:
  // The home page in the language, with nothing over it.
  void ShowHome(const ShotLanguage& language) {
    UseLanguage(language.language);
    Screens::ModMenu* menu = Screens::ModMenu::Ins();
    menu->BackTo(nullptr, true);
    Screens::MainBoard::Show();
    runtime_.Step(kFrame);
    // The sign-in may have opened over the home page by itself.
    while (menu->Pages.size() == 1 && menu->Pages.back().size() > 1)
      menu->Back(true);
  }
};

TEST_F(ServiceDialogsShotTest, TheRedeemCodeDialogEmptyAndTypedInBothLanguages) {
  Engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    ShowHome(language);
    Screens::RedeemCodeDialog::Show();
    runtime_.Step(kFrame);
    const Engine::SceneObject* root = menu->Pages.back().back()->items.back().Instance.Get();
    ASSERT_NE(root, nullptr);
    auto* dialog = root->GetComponent<Screens::RedeemCodeDialog>();
    ASSERT_NE(dialog, nullptr);
    StepSeconds(0.5f);
    const Engine::RgbaImage empty = Draw();
    ASSERT_TRUE(Save(std::string("services-redeem-code-") + language.suffix + ".png", empty));
    ASSERT_NE(dialog->InputRedeemCodeField.Get(), nullptr);
    dialog->InputRedeemCodeField->SetText("GIFT 2027");
    StepSeconds(0.5f);
    ASSERT_TRUE(Save(std::string("services-redeem-code-typed-") + language.suffix + ".png", Draw()));
    // The dimmer above the dialog.
    const std::uint8_t* dim = empty.At(kScreenWidth / 2, 20);
    EXPECT_LT(dim[0] + dim[1] + dim[2], 300);
    menu->Back(true);
    runtime_.Step(kFrame);
  }
  std::string problems;
  for (const Engine::LogLine& line : log.Lines())
    if (line.text.find("[Templates]") != std::string::npos ||
        line.text.find("[UI] Sprite") != std::string::npos)
      problems += line.text + "\n";
  EXPECT_EQ(problems, "") << "every class, field and sprite the templates name is known";
}

TEST_F(ServiceDialogsShotTest, TheQRCodeDialogIsBlackOnWhiteInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    ShowHome(language);
    Screens::QRCodeDialog::Show("https://example.com/user-center?lang=" + std::string(language.suffix));
    StepSeconds(0.5f);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("services-qr-code-") + language.suffix + ".png", image));
    // Around the middle of the symbol only black and white are drawn, and both.
    int black = 0;
    int white = 0;
    int other = 0;
    const int cx = kScreenWidth / 2;
    const int cy = kScreenHeight / 2 + 30;
    for (int y = cy - 60; y < cy + 60; ++y)
      for (int x = cx - 60; x < cx + 60; ++x) {
        const std::uint8_t* pixel = image.At(x, y);
        const int sum = pixel[0] + pixel[1] + pixel[2];
        if (sum < 3 * 40) {
          ++black;
        } else if (sum > 3 * 215) {
          ++white;
        } else {
          ++other;
        }
      }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    EXPECT_LT(other, (black + white) / 10) << "the symbol is drawn in other colours";
    menu->Back(true);
    runtime_.Step(kFrame);
  }
}

}  // namespace
}  // namespace App::Testing
