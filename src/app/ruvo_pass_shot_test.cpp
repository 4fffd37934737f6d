// The account dialog's five panels as the window draws them over the home page, in Chinese and
// in English: services-account-<panel>-<lang>.png in render-output/ (and in SCREENS_PNG_DIR).
// The TV build's look, so the login panel shows its age notice and the reset page its QR code.

#include <gtest/gtest.h>

#include <string>

#include "app/testing/screen_shot_world.h"
#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "screens/menu/main_board.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/ruvo_pass_ui.h"
#include "services/account/ruvo_pass_login.h"
#include "services/service_addresses.h"

namespace App::Testing {
namespace {

using GameClient::Services::RuvoPassLogin;
using Screens::RuvoPassUI;
namespace Services = GameClient::Services;

// Adds the two steps each picture takes: Open puts the dialog up, and Shoot lets it settle and
// saves it.
class RuvoPassShotTest : public ScreenShotWorld {
 protected:
  // The login state and the service addresses are reached through static calls and do not go away
  // with the fixture, so they are reset here, lest the next test in the process start with them.
  void TearDown() override {
    RuvoPassLogin::ResetForTests();
    Services::ServiceAddresses::ResetForTests();
    ScreenShotWorld::TearDown();
  }
  RuvoPassUI* Open(bool showBindCard) {
    RuvoPassUI::Show("app-3", {}, showBindCard);
    runtime_.Step(kFrame);
    return MenuTop<RuvoPassUI>();
  }
  bool Shoot(const std::string& panel, const ShotLanguage& language) {
    // Half a second of frames, so the panel is drawn at rest.
    StepSeconds(0.5f);
    return Save("services-account-" + panel + "-" + language.suffix + ".png", Draw());
  }
};

TEST_F(RuvoPassShotTest, EveryPanelInBothLanguages) {
  Engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
  RuvoPassLogin::ResetForTests();
  Services::ServiceAddresses::SetForTests(Services::Service::AccountApi, "https://account.example.com");
  client_->Config().TVMode = true;
  client_->Config().SupportQRCode = true;
  client_->Config().TypeName = "test";
  for (const ShotLanguage& language : ShotLanguages()) {
    SCOPED_TRACE(language.suffix);
    // The first round's DoAgree leaves the agreement given; without this the second language would
    // open on the login panel and save it as the agreement picture.
    RuvoPassLogin::SetUserAgree(false);
    ShowBareHome(language);
    RuvoPassUI* dialog = Open(false);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Shoot("agreement", language));

    dialog->DoAgree();
    dialog->inpLoginUserName->SetText("player_one");
    dialog->inpLoginPassword->SetText("secret-77");
    ASSERT_TRUE(Shoot("login", language));

    dialog->DoShowRegister();
    dialog->inpRegisterUserName->SetText("new_player");
    dialog->inpRegisterPassword->SetText("pass-word1");
    ASSERT_TRUE(Shoot("register", language));

    dialog->DoShowLogin();
    dialog->DoFindPassword();
    ASSERT_TRUE(Shoot("find-password", language));
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);

    // Back has closed the first dialog, so the pointer is taken anew; true opens straight on the
    // real-name panel.
    dialog = Open(true);
    ASSERT_NE(dialog, nullptr);
    dialog->inpCardName->SetText("张三");
    ASSERT_TRUE(Shoot("real-name", language));
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }
  // The capture began before the boot, so a complaint from the openings above, in either language,
  // fails here.
  EXPECT_EQ(TemplateProblems(log, {"索引无效", "类型无效"}), "")
      << "every class, field, sprite and bound part the template names is known";
}

}  // namespace
}  // namespace App::Testing
