// The online services' dialogs as the window draws them over the home page, in Chinese and in
// English: services-redeem-code-<lang>.png (empty and typed), services-qr-code-<lang>.png and
// services-house-advert-<lang>.png in render-output/ (and in SCREENS_PNG_DIR).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/testing/screen_shot_world.h"
#include "engine/log.h"
#include "engine/mesh/texture_2d.h"
#include "engine/testing/real_time_wait.h"
#include "engine/testing/temporary_folder.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/text.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/qr_code_dialog.h"
#include "screens/services/redeem_code_dialog.h"
#include "screens/services/ruvo_ad_dialog.h"
#include "services/ads/house_advert_host.h"
#include "services/ads/ruvo_ad_info.h"
#include "services/testing/stand_in.h"

namespace App::Testing {
namespace {

class ServiceDialogsShotTest : public ScreenShotWorld {};

TEST_F(ServiceDialogsShotTest, TheRedeemCodeDialogEmptyAndTypedInBothLanguages) {
  // Opened before the menu starts, so messages logged during start-up count as well as those from
  // the dialogs; TemplateProblems() reads them once, after both languages.
  Engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    ShowBareHome(language);
    Screens::RedeemCodeDialog::Show();
    runtime_.Step(kFrame);
    // The dialog just shown is reached through the menu's own stack: the last group of Pages, the
    // last page in it, the last item on that page. A missing instance ends the test here, before
    // anything dereferences it.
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
    // The three channels are summed, so 300 means an average of 100 out of 255 each. The picture
    // read is the one taken before any typing.
    EXPECT_LT(dim[0] + dim[1] + dim[2], 300);
    // Takes the dialog off again, so the next language opens its own over a bare home page and the
    // last item found is the new one.
    menu->Back(true);
    runtime_.Step(kFrame);
  }
  EXPECT_EQ(TemplateProblems(log), "") << "every class, field and sprite the templates name is known";
}

TEST_F(ServiceDialogsShotTest, TheQRCodeDialogIsBlackOnWhiteInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    ShowBareHome(language);
    Screens::QRCodeDialog::Show("https://example.com/user-center?lang=" + std::string(language.suffix));
    StepSeconds(0.5f);
    const Engine::RgbaImage image = Draw();
    ASSERT_TRUE(Save(std::string("services-qr-code-") + language.suffix + ".png", image));
    // Around the middle of the symbol only black and white are drawn, and both.
    int black = 0;
    int white = 0;
    int other = 0;
    // The sampled square is 120 by 120 pixels, 14400 in all, centred 30 rows from the middle of
    // the screen.
    const int cx = kScreenWidth / 2;
    const int cy = kScreenHeight / 2 + 30;
    for (int y = cy - 60; y < cy + 60; ++y)
      for (int x = cx - 60; x < cx + 60; ++x) {
        const std::uint8_t* pixel = image.At(x, y);
        const int sum = pixel[0] + pixel[1] + pixel[2];
        // The sums stand for channel averages: below 40 is black, above 215 is white. A mid grey
        // of 128 sums to 384 and pure red to 255, so both land in other.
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
    // Some pixels in between are allowed, such as greys on smoothed edges. Of 14400 pixels, 1308
    // others pass, since 13092 / 10 is 1309, while 1309 others fail, since 13091 / 10 is 1309 too.
    EXPECT_LT(other, (black + white) / 10) << "the symbol is drawn in other colours";
    menu->Back(true);
    runtime_.Step(kFrame);
  }
}

TEST_F(ServiceDialogsShotTest, TheHouseAdvertWithItsPictureAndCodeInBothLanguages) {
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  // Declared ahead of the local server and host that are given their paths, so both folders are
  // destroyed after them.
  const Engine::Testing::TemporaryFolder serverRoot("publisher_root");
  const Engine::Testing::TemporaryFolder data("advert_data");
  std::filesystem::create_directories(serverRoot.Path() / "pic");
  // A sky-to-grass picture stands in for the publisher's artwork.
  Engine::Texture2D picture(320, 200, {0, 0, 0, 255});
  // Rows 0 to 69 are grass. In the other rows red climbs from 120 at x 0 to 159 at x 319, as 319 /
  // 8 is 39, so the cast to a byte loses nothing.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      picture.SetPixel(x, y,
                       y < 70 ? Engine::Color32{90, 180, 70, 255}
                              : Engine::Color32{static_cast<std::uint8_t>(120 + x / 8), 190, 240, 255});
  // The stream is a temporary, closed at the end of this statement, so the file is written out
  // before the server starts. Binary mode keeps the PNG bytes from newline translation.
  std::ofstream(serverRoot.Path() / "pic" / "1.png", std::ios::binary) << Engine::PngTexture::Encode(picture);
  GameClient::Services::Testing::StandIn server(GameClient::Services::Testing::StandIn::Options{
      .program = GameClient::Services::Testing::StandIn::PublisherProgram(),
      .script = {},
      .root = serverRoot.Path()});
  ASSERT_TRUE(server.Start()) << server.Problem();
  auto host = std::make_shared<GameClient::Services::HouseAdvertHost>();
  host->persistentDir = data.Path();
  Screens::ModMenu* menu = Screens::ModMenu::Ins();
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    ShowBareHome(language);
    auto record = TavPlugin::Data::Json::MakeToken<TavPlugin::Data::Json::JObject>();
    record->Set("id", 1);
    record->Set("type", 1);
    record->Set("url", "https://example.com/app?from=tv");
    record->Set("img", server.BaseUrl() + "/pic/1.png");
    std::string problem;
    const std::shared_ptr<GameClient::Services::RuvoAdInfo> ad =
        GameClient::Services::RuvoAdInfo::FromJson(record, host, problem);
    ASSERT_NE(ad, nullptr) << problem;
    ASSERT_TRUE(Screens::RuvoAdDialog::Open(ad, {}));
    runtime_.Step(kFrame);
    const Engine::SceneObject* root = menu->Pages.back().back()->items.back().Instance.Get();
    ASSERT_NE(root, nullptr);
    const auto* dialog = root->GetComponent<Screens::RuvoAdDialog>();
    ASSERT_NE(dialog, nullptr);
    // The texture may appear some time after Open(), so the wait goes by the real clock, up to 60
    // seconds, and steps frames meanwhile to keep the game running.
    ASSERT_TRUE(Engine::Testing::RealTimeUntil([&] { return dialog->QRCode->GetTexture() != nullptr; },
                                               std::chrono::seconds(60), [this] { runtime_.Step(kFrame); }));
    // Past the back button's delay, so the picture shows it.
    StepSeconds(3.5f);
    ASSERT_TRUE(Save(std::string("services-house-advert-") + language.suffix + ".png", Draw()));
    menu->Back(true);
    runtime_.Step(kFrame);
  }
}

}  // namespace
}  // namespace App::Testing
