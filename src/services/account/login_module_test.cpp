#include "services/account/login_module.h"

#include <gtest/gtest.h>

#include "services/account/account_test_world.h"

namespace GameClient {
namespace {

using Services::RuvoPassLogin;
using namespace TavPlugin::Data::Json;

// The module with a config of its own and no native side, against the publisher stand-in; the
// account dialog it opens is recorded.
class LoginModuleTest : public Services::Testing::AccountWorld {
 protected:
  LoginModuleTest() {
    // Differs from the "app-9" of the base fixture, so a test can tell that an id came from the
    // config.
    config_.RuvoAppID = "app-config";
    module_.SetLinks({.config = [this] { return &config_; }, .native = [] { return nullptr; }});
    LoginModule::SetAccountDialog(
        [this](const std::string& appID, LoginModule::OnLogin onLogin, bool showBindCard) {
          dialogs_.push_back({appID, showBindCard});
          onLogin_ = std::move(onLogin);
        });
  }
  // The holder is static and its recorder captures this, so it is emptied before the fixture goes.
  ~LoginModuleTest() override { LoginModule::SetAccountDialog({}); }

  // Init, and frames until it called back.
  int InitAndWait() {
    int calls = 0;
    module_.Init({}, nullptr, [&] { ++calls; });
    EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
    return calls;
  }

  struct Dialog {
    std::string appID;
    bool showBindCard;
    bool operator==(const Dialog&) const = default;
  };
  // Declared before module_, which holds a pointer-giving link to it, so it is destroyed after the
  // module.
  ClientConfig config_;
  LoginModule module_;
  std::vector<Dialog> dialogs_;
  LoginModule::OnLogin onLogin_;
};

TEST_F(LoginModuleTest, WithoutTheServiceOrAStoredNameInitAnswersAtOnceAndSendsNothing) {
  int calls = 0;
  module_.Init({}, nullptr, [&] { ++calls; });
  // Checked without running a frame: the callback must come from within Init itself.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(config_.UseRuvo);
  EXPECT_EQ(module_.LoginData(), nullptr);
  EXPECT_EQ(Log()->Count(), 0);
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(LoginModuleTest, AStoredAccountSwitchesTheServiceOnAndLogsInByItself) {
  RuvoPassLogin::AppID = "app-config";
  ASSERT_NE(
      Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Register("stored_one", "stored-pw", cb); }).login,
      nullptr);
  // A new start: only the stored account is left.
  RuvoPassLogin::AppID.clear();
  // The name and password stay in the preferences; the stored name is what makes Init switch
  // UseRuvo on.
  RuvoPassLogin::OpenID.clear();
  RuvoPassLogin::Token.clear();

  EXPECT_EQ(InitAndWait(), 1);
  EXPECT_TRUE(config_.UseRuvo);
  ASSERT_NE(module_.LoginData(), nullptr);
  EXPECT_EQ(module_.LoginData()->Item("appid")->OptString(), "app-config");
  JArrayPtr log = Log();
  // Entry 0 is the registration above, entry 1 the automatic login.
  ASSERT_EQ(log->Count(), 2);
  EXPECT_EQ(log->Item(1)->Item("fields")->Item("username")->OptString(), "stored_one");
  // Not real-name checked yet: the dialog opens on that panel, with no handler.
  EXPECT_EQ(dialogs_, (std::vector<Dialog>{{"app-config", true}}));
  EXPECT_FALSE(onLogin_);
}

TEST_F(LoginModuleTest, AFailedAutomaticLoginStartsWithoutLoginData) {
  // The stored name alone switches the service on, but the login is refused: Init still calls
  // back, and null data opens no dialog.
  RuvoPassLogin::SetUsername("stored_two");
  RuvoPassLogin::SetPassword("wrong-pw");
  EXPECT_EQ(InitAndWait(), 1);
  EXPECT_EQ(module_.LoginData(), nullptr);
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(LoginModuleTest, LoginWithTheServiceOpensTheDialogWithTheCallersHandler) {
  config_.UseRuvo = true;
  InitAndWait();
  std::vector<JObjectPtr> answers;
  module_.Login(false, [&](const JObjectPtr& data) { answers.push_back(data); });
  // Exactly one entry, so Init's automatic login opened no dialog of its own.
  EXPECT_EQ(dialogs_, (std::vector<Dialog>{{"app-config", false}}));
  ASSERT_TRUE(onLogin_);
  onLogin_(nullptr);
  EXPECT_EQ(answers.size(), 1u);

  LoginModule::SetAccountDialog({});
  // With the holder empty the answer comes inside the call, so answers grows from 1 to 2 without a
  // frame.
  module_.Login(false, [&](const JObjectPtr& data) { answers.push_back(data); });
  EXPECT_EQ(answers.size(), 2u) << "no dialog: the caller still hears null";
}

}  // namespace
}  // namespace GameClient
