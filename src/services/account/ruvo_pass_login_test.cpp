#include "services/account/ruvo_pass_login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/log.h"
#include "engine/web/web_url.h"
#include "foundation/http/http_manager.h"
#include "services/account/account_test_world.h"
#include "services/service_addresses.h"

namespace GameClient::Services {
namespace {

using namespace TavPlugin::Data::Json;

class RuvoPassLoginTest : public Testing::AccountWorld {};

TEST_F(RuvoPassLoginTest, TheAnswerRule) {
  struct Case {
    const char* name;
    const char* behaviour;
    const char* toast;   // nullptr: none
    const char* answer;  // nullptr: a null answer
  };
  const Case cases[] = {
      {"transport error", R"({"status": 500})", "GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK_1", nullptr},
      {"a code with its message", R"({"reply": {"code": 1, "msg": "m"}})", "m", nullptr},
      {"no code", R"({"reply": {}})", "GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK", nullptr},
      {"not JSON", R"({"raw": "<html>down</html>"})", "GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK", nullptr},
      {"code 0 with a token only", R"({"reply": {"code": 0, "data": {"token": "t"}}})", nullptr,
       R"({"type":"ruvo","appid":"app-9","openid":"","token":"t"})"},
      {"code 0 without data", R"({"reply": {"code": 0}})", nullptr,
       R"({"type":"ruvo","appid":"app-9","openid":"","token":""})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toasts_.clear();
    RuvoPassLogin::SetUsername("kept_name");
    RuvoPassLogin::SetPassword("kept-pw");
    RuvoPassLogin::isBindCard = true;
    ASSERT_TRUE(server_.Script(std::string(R"({"/ucenter/user/login_with_username": )") + c.behaviour + "}"));
    Answer answer =
        Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Login("someone", "secret-pw", cb); });
    if (c.answer == nullptr) {
      EXPECT_EQ(answer.login, nullptr);
    } else {
      ASSERT_NE(answer.login, nullptr);
      EXPECT_EQ(answer.login->ToString(), c.answer);
      EXPECT_FALSE(RuvoPassLogin::isBindCard);
    }
    EXPECT_EQ(toasts_, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    EXPECT_EQ(RuvoPassLogin::Username(), "kept_name");
    EXPECT_EQ(RuvoPassLogin::Password(), "kept-pw");
  }
}

TEST_F(RuvoPassLoginTest, RegisterThenLogInByItselfThenPassTheRealNameCheck) {
  Answer registered =
      Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Register("player_one", "pass-word", cb); });
  ASSERT_NE(registered.login, nullptr);
  EXPECT_EQ(RuvoPassLogin::Username(), "player_one");
  EXPECT_EQ(RuvoPassLogin::Password(), "pass-word");
  EXPECT_EQ(RuvoPassLogin::OpenID, "open-player_one");
  EXPECT_FALSE(RuvoPassLogin::isBindCard);

  RuvoPassLogin::Token.clear();
  Answer again = Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::AutoLogin(cb); });
  ASSERT_NE(again.login, nullptr);
  EXPECT_NE(RuvoPassLogin::Token, "");

  EXPECT_TRUE(AwaitBindCard("\xE5\xBC\xA0\xE4\xB8\x89", "11010519491231002X"));
  EXPECT_TRUE(RuvoPassLogin::isBindCard);
  EXPECT_EQ(waitHidden_, 1);

  JArrayPtr log = Log();
  ASSERT_EQ(log->Count(), 3);
  EXPECT_EQ(log->Item(0)->Item("body")->OptString(),
            "username=player_one&pwd=pass-word&appid=app-9&device=device-9&version=1000000");
  EXPECT_EQ(log->Item(1)->Item("path")->OptString(), "/ucenter/user/login_with_username");
  EXPECT_EQ(log->Item(2)->Item("fields")->Item("token")->OptString(), RuvoPassLogin::Token);
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(RuvoPassLoginTest, TheVisitorLoginKeepsTheNameAndPasswordTheServiceMade) {
  Answer visitor = Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::QuickLogin(cb); });
  ASSERT_NE(visitor.login, nullptr);
  EXPECT_EQ(RuvoPassLogin::Username(), "visitor1");
  EXPECT_NE(RuvoPassLogin::Password(), "");
  EXPECT_EQ(Log()->Item(0)->Item("body")->OptString(), "appid=app-9&device=device-9&version=1000000");
}

TEST_F(RuvoPassLoginTest, AFailedRealNameCheckToastsAndAnswersFalse) {
  struct Case {
    const char* name;
    const char* behaviour;
    const char* toast;  // nullptr: any text
  };
  const Case cases[] = {
      {"unknown token", "{}", "unknown token"},
      {"no message", R"({"reply": {"code": 4}})", "实名认证失败"},
      {"transport error", R"({"status": 502})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toasts_.clear();
    RuvoPassLogin::isBindCard = true;
    RuvoPassLogin::Token = "no-such-token";
    ASSERT_TRUE(server_.Script(std::string(R"({"/ucenter/user/bind_card": )") + c.behaviour + "}"));
    EXPECT_FALSE(AwaitBindCard("\xE5\xBC\xA0\xE4\xB8\x89", "11010519491231002X"));
    EXPECT_FALSE(RuvoPassLogin::isBindCard);
    ASSERT_EQ(toasts_.size(), 1u);
    if (c.toast != nullptr) {
      EXPECT_EQ(toasts_[0], c.toast);
    }
  }
}

TEST_F(RuvoPassLoginTest, WithoutAStoredAccountOrAnAddressNothingIsSent) {
  Answer none;
  RuvoPassLogin::AutoLogin([&](const JObjectPtr& login) { none = {true, login}; });
  EXPECT_TRUE(none.answered) << "at once";
  EXPECT_EQ(none.login, nullptr);

  ServiceAddresses::SetForTests(Service::AccountApi, std::nullopt);
  Answer refused;
  RuvoPassLogin::Login("someone", "secret-pw", [&](const JObjectPtr& login) { refused = {true, login}; });
  EXPECT_TRUE(refused.answered);
  EXPECT_EQ(refused.login, nullptr);
  EXPECT_EQ(toasts_, std::vector<std::string>{"GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK_1"});
  EXPECT_EQ(Log()->Count(), 0);
}

TEST_F(RuvoPassLoginTest, TheUserCentreCarriesItsDataEscapedAndShowsAsAQRCodeInTVMode) {
  ASSERT_TRUE(server_.Script(
      R"({"/ucenter/user/login_with_username": {"reply": {"code": 0, "data": {"username": "a&b", "open_id": "o+1", "token": "t#1&x=2"}}}})"));
  ASSERT_NE(Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Login("a&b", "secret-pw", cb); }).login,
            nullptr);
  const std::string url = RuvoPassLogin::UserCenterUrl();
  EXPECT_EQ(url.find('#'), std::string::npos);

  std::optional<std::string> echo;
  TavPlugin::Http::HttpManager::SimpleGet(
      url, [&](const std::optional<std::string>& error, Engine::WebRequest& www) {
        echo = error ? "error " + *error : www.Text();
      });
  ASSERT_TRUE(RunUntil([&] { return echo.has_value(); }));
  EXPECT_EQ(
      *echo,
      R"({"appid":"app-9","device":"device-9","openid":"o+1","token":"t#1&x=2","username":"a&b","redirect":0})");

  for (const bool tv : {false, true}) {
    tvMode_ = tv;
    RuvoPassLogin::OpenUserCenter();
  }
  EXPECT_EQ(pages_, (std::vector<std::string>{"browser " + url, "qr " + url}));
  EXPECT_EQ(RuvoPassLogin::UserAgreementUrl(), server_.Url("/ucenter/user/license.html"));
  EXPECT_EQ(RuvoPassLogin::FindPasswordUrl(), server_.Url("/ucenter/user/reset_password.html"));
}

TEST_F(RuvoPassLoginTest, WithLoggingOnNoLineHoldsAPasswordTokenOrIdentityNumber) {
  Engine::LogCapture capture;
  ASSERT_NE(
      Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Register("player_two", "Pw-secret1", cb); }).login,
      nullptr);
  ASSERT_NE(Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::QuickLogin(cb); }).login, nullptr);
  const std::string visitorPassword = RuvoPassLogin::Password();
  const std::string token = RuvoPassLogin::Token;
  AwaitBindCard("\xE5\xBC\xA0\xE4\xB8\x89", "11010519491231002X");
  ASSERT_TRUE(server_.Script(R"({"/ucenter/user/login_with_username": {"status": 500}})"));
  Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Login("player_two", "Pw-secret1", cb); });
  tvMode_ = true;
  RuvoPassLogin::SetLinks({.deviceId = [] { return "device-9"; },
                           .logOn = [] { return true; },
                           .tvMode = [] { return true; },
                           .toast = {},
                           .hideWait = {},
                           .showQRCode = RuvoPassLogin::DefaultLinks().showQRCode,
                           .openBrowser = {}});
  RuvoPassLogin::OpenUserCenter();

  ASSERT_TRUE(capture.Contains(
      "[RuvoPass] Register: AppID=app-9 Device=device-9 Version=1000000 Username=player_two"));
  ASSERT_TRUE(capture.Contains("[RuvoPass] QuickLogin:"));
  ASSERT_TRUE(capture.Contains("[RuvoPass] RequestCallback:"));
  for (const std::string& secret :
       {std::string("Pw-secret1"), visitorPassword, token, std::string("11010519491231002X")}) {
    SCOPED_TRACE(secret);
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(capture.Contains(secret));
    EXPECT_FALSE(capture.Contains(Engine::EscapeUrl(secret)));
  }
}

}  // namespace
}  // namespace GameClient::Services
