// The QR code dialog on the real templates: what it shows is the address given, black on white,
// and the native side's TV-mode pages reach it.

#include "screens/services/qr_code_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/menu_world.h"
#include "engine/mesh/texture_2d.h"
#include "engine/ui/qr_code_texture.h"
#include "screens/menu/mod_menu.h"
#include "services/native/native_module_host.h"

namespace App::Testing {
namespace {

using Screens::QRCodeDialog;

class QRCodeDialogTest : public MenuWorld {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartMenuAndClient()); }

  static QRCodeDialog* OpenDialog() { return MenuTop<QRCodeDialog>(); }
  // Null when the top page is not this dialog or its image is not bound, so the tests can assert
  // on the texture alone.
  static std::shared_ptr<Engine::Texture2D> Shown() {
    const QRCodeDialog* dialog = OpenDialog();
    return dialog != nullptr && dialog->imgQRCode.Get() != nullptr ? dialog->imgQRCode->GetTexture()
                                                                   : nullptr;
  }
};

TEST_F(QRCodeDialogTest, ShowsTheAddressGivenAsBlackModulesOnWhite) {
  // Two addresses of different length, one with percent-encoded characters. The second round also
  // shows that a reopened dialog draws the new address and does not keep the old symbol.
  for (const std::string url :
       {"https://example.com/center?data=%7B%22a%22%3A1%7D", "http://127.0.0.1:8080/x"}) {
    SCOPED_TRACE(url);
    QRCodeDialog::Show(url);
    runtime_.Step(kFrame);
    const std::shared_ptr<Engine::Texture2D> shown = Shown();
    ASSERT_NE(shown, nullptr);
    // The reference is encoded from the same text on its own, so equal pixels mean that the
    // address was passed on unchanged, escapes included.
    const std::shared_ptr<Engine::Texture2D> expected = Engine::QRCodeTexture::Encode(url);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(shown->Width(), expected->Width());
    EXPECT_TRUE(shown->Pixels() == expected->Pixels()) << "a symbol of another text";
    // A blank white texture would pass the two-colour check alone, so the black pixels are counted
    // too and at least one is required.
    int dark = 0;
    bool twoColours = true;
    for (const Engine::Color32& pixel : shown->Pixels()) {
      const bool black = pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
      const bool white = pixel.r == 255 && pixel.g == 255 && pixel.b == 255;
      twoColours &= black || white;
      dark += black ? 1 : 0;
    }
    EXPECT_TRUE(twoColours);
    EXPECT_GT(dark, 0);
    // The sum reaches 765 only when all three channels are 255, so one comparison is enough to
    // prove white.
    const Engine::Color32 corner = shown->GetPixel(0, 0);
    EXPECT_EQ(corner.r + corner.g + corner.b, 3 * 255) << "the quiet zone is light";
    // Closes the dialog so that the next address starts without one; the step lets the closing
    // take effect before the check.
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
    EXPECT_EQ(OpenDialog(), nullptr);
  }
}

TEST_F(QRCodeDialogTest, TheNativeSidesPagesOpenIt) {
  const std::string url = "https://example.com/agreement";
  // Goes through the host's default hook and not through QRCodeDialog::Show, so the wiring between
  // the native side and the dialog is what is tested here.
  GameClient::DefaultNativeModuleHost().showUrlAsQRCode(url);
  runtime_.Step(kFrame);
  const std::shared_ptr<Engine::Texture2D> shown = Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->Pixels() == Engine::QRCodeTexture::Encode(url)->Pixels());
}

}  // namespace
}  // namespace App::Testing
