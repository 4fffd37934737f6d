#include "services/account/ruvo_pass_flow.h"

#include <gtest/gtest.h>

#include "services/account/account_test_world.h"

namespace GameClient::Services {
namespace {

using namespace TavPlugin::Data::Json;

// Has to pass the name check, since one case below relies on it to reach the identity number
// check.
constexpr const char* kName = "\xE5\xBC\xA0\xE4\xB8\x89";
constexpr const char* kIdentity = "11010519491231002X";

// A flow against the publisher stand-in, its links recorded as events.
class RuvoPassFlowTest : public Testing::AccountWorld {
 protected:
  // The default settings mean no TV mode, no QR code support and an empty type name. Toasts share
  // one list with the account client's own, while pages are stored without the "qr " or "browser "
  // prefix that the client's link adds.
  std::unique_ptr<RuvoPassFlow> Flow(RuvoPassFlow::Settings settings = {}) {
    return std::make_unique<RuvoPassFlow>(
        std::move(settings),
        RuvoPassFlow::Links{.showWait = [this] { events_.push_back("show wait"); },
                            .hideWait = [this] { events_.push_back("hide wait"); },
                            .toast = [this](const std::string& text) { toasts_.push_back(text); },
                            .close = [this] { events_.push_back("close"); },
                            .quit = [this] { events_.push_back("quit"); },
                            .showPage = [this](const std::string& url) { pages_.push_back(url); }});
  }
  RuvoPassFlow::OnLogin Handler() {
    // Null is stored as the text "null", so a failed answer can be told from no call at all.
    return [this](const JObjectPtr& data) { handled_.push_back(data ? data->ToString() : "null"); };
  }
  // AnswerStep hides the indicator first and sets the panel in the same call, so the panel is
  // final once a frame has ended with this true. An old "hide wait" counts too, so clear events_
  // before waiting again.
  bool Settled() { return std::find(events_.begin(), events_.end(), "hide wait") != events_.end(); }

  std::vector<std::string> events_;
  std::vector<std::string> handled_;
};

TEST_F(RuvoPassFlowTest, RegistrationChecksRunInOrderAndAFailureSendsNothing) {
  struct Case {
    const char* user;
    const char* password;
    const char* repeated;
    // The localization key itself, which is what T is expected to give back in these tests.
    const char* toast;
  };
  // Each row passes the checks of the rows before it and fails the next one. Where possible later
  // fields are wrong as well: "abc" comes with a bad password and a different repeat, yet only the
  // user name is reported. The last row differs in one character, "abc-def" against "abc-deg".
  const Case cases[] = {
      {"", "", "", "UI_RUVOPASSUI_DOLOGIN"},
      {"abc", "", "x", "UI_RUVOPASSUI_DOLOGIN_1"},
      {"abc", "pw", "", "UI_RUVOPASSUI_DOREGISTER"},
      {"abc", "abc@de", "other", "UI_RUVOPASSUI_DOREGISTER_1"},
      {"player_one", "abc@de", "other", "UI_RUVOPASSUI_DOREGISTER_2"},
      {"player_one", "abc-def", "abc-deg", "UI_RUVOPASSUI_DOREGISTER_3"},
  };
  auto flow = Flow();
  flow->Show("app-9", Handler(), false);
  flow->DoShowRegister();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    toasts_.clear();
    flow->DoRegister(c.user, c.password, c.repeated);
    EXPECT_EQ(toasts_, std::vector<std::string>{c.toast});
  }
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::Register);
  // The flow calls showWait before each request, so an empty list means that none was started.
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(Log()->Count(), 0);

  flow->DoRegister("player_one", "abc-def", "abc-def");
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  // Exactly one entry after the frames have run, so none of the six failures sent a request that
  // arrived late.
  EXPECT_EQ(Log()->Count(), 1);
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::BindCard) << "a new account has not passed the real-name check";
}

TEST_F(RuvoPassFlowTest, ThePanelAndButtonsOnShow) {
  struct Case {
    const char* name;
    bool showBindCard;
    bool agreed;
    RuvoPassFlow::Settings settings;
    RuvoPassPanel panel;
    bool findPasswordButton;
  };
  // The settings are TV mode, QR code support and type name. The first row is not agreed either,
  // yet the real-name panel wins. The button is missing in the third row for want of QR code
  // support, and in the last two because the names contain "google" and "base".
  const Case cases[] = {
      {"real-name panel asked for", true, false, {true, true, "tv"}, RuvoPassPanel::BindCard, true},
      {"TV mode, not agreed yet", false, false, {true, true, "tv"}, RuvoPassPanel::UserAgreement, true},
      {"TV mode, agreed", false, true, {true, false, "tv"}, RuvoPassPanel::Login, false},
      {"no TV mode", false, false, {false, true, "google_play"}, RuvoPassPanel::Login, false},
      {"a base edition", false, false, {false, true, "cn_base"}, RuvoPassPanel::Login, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The agreement is static state that outlives each flow, so every row sets it anew, before
    // Show reads it.
    RuvoPassLogin::SetUserAgree(c.agreed);
    RuvoPassLogin::SetUsername("stored_name");
    auto flow = Flow(c.settings);
    flow->Show("app-9", nullptr, c.showBindCard);
    EXPECT_EQ(flow->Panel(), c.panel);
    EXPECT_EQ(flow->FindPasswordButtonVisible(), c.findPasswordButton);
    EXPECT_EQ(flow->LoginTipVisible(), c.settings.tvMode);
    EXPECT_EQ(flow->StoredUserName(), "stored_name");
  }
}

TEST_F(RuvoPassFlowTest, AgreementDeclinedQuitsAndAgreedIsRemembered) {
  RuvoPassLogin::SetUserAgree(false);
  auto flow = Flow({.tvMode = true, .supportQRCode = false, .typeName = "tv"});
  flow->Show("app-9", nullptr, false);
  flow->DoShowAgreement();
  EXPECT_EQ(pages_, std::vector<std::string>{RuvoPassLogin::UserAgreementUrl()});
  // Declining only calls the quit link and leaves the panel alone, which is why the same flow can
  // go on to agree below.
  flow->DoDisagree();
  EXPECT_EQ(events_, std::vector<std::string>{"quit"});
  flow->DoAgree();
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::Login);
  EXPECT_TRUE(RuvoPassLogin::UserAgree());
  // In TV mode the address goes to the panel as a QR code instead of to showPage.
  flow->DoFindPassword();
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::FindPassword);
  EXPECT_EQ(flow->FindPasswordQRCode(), RuvoPassLogin::FindPasswordUrl());
}

TEST_F(RuvoPassFlowTest, BackAfterAFailedLoginGivesTheHandlerNullOnce) {
  auto flow = Flow();
  flow->Show("app-9", Handler(), false);
  flow->DoLogin("nobody_here", "wrong-pw");
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::Login);
  // The flow shows no toast of its own for a refused login; this text comes through the account
  // client's toast link.
  EXPECT_EQ(toasts_, std::vector<std::string>{"wrong user name or password"});
  EXPECT_TRUE(handled_.empty());
  // The first call takes the handler and gives it null. The second call and DoClose then find it
  // empty, so the list stays at one entry.
  flow->OnClosed();
  flow->OnClosed();
  flow->DoClose();
  EXPECT_EQ(handled_, std::vector<std::string>{"null"});
}

TEST_F(RuvoPassFlowTest, ATokenOnlyAnswerOpensTheRealNamePanelAndItsSuccessClosesWithTheData) {
  ASSERT_NE(
      Await([](RuvoPassLogin::OnLogin cb) { RuvoPassLogin::Register("player_one", "abc-def", cb); }).login,
      nullptr);
  const std::string token = RuvoPassLogin::Token;
  ASSERT_TRUE(
      server_.Script(R"({"/ucenter/user/login_with_visitor": {"reply": {"code": 0, "data": {"token": ")" +
                     token + R"("}}}})"));
  auto flow = Flow();
  flow->Show("app-9", Handler(), false);
  flow->DoQuickLogin();
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::BindCard);
  EXPECT_EQ(RuvoPassLogin::Username(), "player_one") << "kept";
  EXPECT_TRUE(handled_.empty());

  // Drops the events of the quick login, so the exact list compared below holds only those of the
  // real-name step.
  events_.clear();
  flow->DoBindCard(kName, kIdentity);
  ASSERT_TRUE(RunUntil([&] { return !handled_.empty(); }));
  EXPECT_EQ(handled_.size(), 1u);
  // This is the quick login's answer, kept by the flow while the real-name panel was open.
  EXPECT_NE(handled_[0], "null");
  EXPECT_EQ(toasts_, std::vector<std::string>{"实名注册成功"});
  // The real-name answer hides the indicator through the account client's own link.
  EXPECT_EQ(events_, (std::vector<std::string>{"show wait", "close"}));
  EXPECT_EQ(waitHidden_, 1);
  flow->OnClosed();
  EXPECT_EQ(handled_.size(), 1u) << "the handler hears once";
}

TEST_F(RuvoPassFlowTest, RealNameChecksRunInOrderAndAFailureSendsNothing) {
  struct Case {
    const char* name;
    const char* identity;
    const char* toast;
  };
  // "Zhang" fails although its identity number is good, so the name is checked first. The last row
  // has 14 characters where the accepted kIdentity has 18.
  const Case cases[] = {
      {"", "", "请输入姓名"},
      {"Zhang", kIdentity, "您输入的姓名不正确"},
      {kName, "", "请输入身份证号"},
      {kName, "11010549123100", "您输入的身份证号不正确"},
  };
  auto flow = Flow();
  // Opening on the real-name panel reaches these checks without a login, so the log must stay
  // empty.
  flow->Show("app-9", Handler(), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    toasts_.clear();
    flow->DoBindCard(c.name, c.identity);
    EXPECT_EQ(toasts_, std::vector<std::string>{c.toast});
  }
  EXPECT_EQ(Log()->Count(), 0);
  EXPECT_EQ(flow->Panel(), RuvoPassPanel::BindCard);
}

TEST_F(RuvoPassFlowTest, AnAnswerAfterTheDialogWentTouchesNothing) {
  // The delay keeps the answer on its way while the flow is destroyed; the one-second wait below
  // is long enough for the 300 ms to pass.
  ASSERT_TRUE(server_.Script(R"({"/ucenter/user/login_with_visitor": {"delayMs": 300}})"));
  auto flow = Flow();
  flow->Show("app-9", Handler(), false);
  flow->DoQuickLogin();
  flow.reset();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  // The clock ends this wait, not an answer, since the point is that nothing happens.
  RunUntil([&] { return std::chrono::steady_clock::now() > until; });
  EXPECT_TRUE(handled_.empty());
  // With no "hide wait" in the list, AnswerStep never ran.
  EXPECT_EQ(events_, std::vector<std::string>{"show wait"});
}

}  // namespace
}  // namespace GameClient::Services
