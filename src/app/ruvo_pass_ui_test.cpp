// The account dialog on the real client and template, against the publisher stand-in: the player
// taps through the panels with the pointer and types into the fields, and the handler the login
// module gave hears the login data once (or null when the player leaves).

#include "screens/services/ruvo_pass_ui.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "engine/input/key_code.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/testing/qr_scan.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/qr_code_dialog.h"
#include "services/account/login_module.h"
#include "services/account/ruvo_pass_login.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_manager.h"
#include "ui/screen/screen_fit.h"
#include "ui/tip/common_tip.h"

namespace App::Testing {
namespace {

using GameClient::Services::RuvoPassLogin;
using Screens::RuvoPassUI;
using TavLocalization::LocalizedUtil;
namespace Json = TavPlugin::Data::Json;
namespace Services = GameClient::Services;

constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
constexpr const char* kRegisterPath = "/ucenter/user/register_with_username";
constexpr const char* kVisitorPath = "/ucenter/user/login_with_visitor";
constexpr const char* kBindCardPath = "/ucenter/user/bind_card";
// An identity number of the 18-digit form and a name the real-name check takes.
constexpr const char* kIdentityNumber = "11010519491231002X";
constexpr const char* kRealName = "张三";

// Runs the dialog through the client's own login module against server_: Open starts a login,
// TapButton and Type act as the player, Requests reads what reached the server and answers_ holds
// what the login handler was given.
class RuvoPassUITest : public ScreensWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    // The texts as the menu's boot reads them, so the toasts and the panels read as a player's.
    TavPlugin::Localization::Localization::SetLanguage(TavPlugin::Localization::LanguageEnum::zh);
    TavLocalization::LocalizedDict& dict = TavLocalization::LocalizedDict::Ins();
    dict.UnLoad();
    for (const char* name : {"RuvoText", "ScriptText", "UIPrefabText"})
      dict.Load(name);
    // The login panel fills itself from a stored account, and a given agreement is not asked for
    // again, so either one left over from an earlier test would change which panel opens and what
    // its fields hold.
    RuvoPassLogin::ResetForTests();
    // The server must run before BaseUrl is asked for below. Both services point at it, so the
    // requests and the pages behind the QR codes carry its address.
    ASSERT_TRUE(server_.Start()) << server_.Problem();
    Services::ServiceAddresses::SetForTests(Services::Service::AccountApi, server_.BaseUrl());
    Services::ServiceAddresses::SetForTests(Services::Service::AccountWeb, server_.BaseUrl());
    GameClient::ClientConfig& config = client_->Config();
    // The app id set here comes back as appid in the login data. Tests that need TV mode or
    // another edition change the config before they call Open.
    config.UseRuvo = true;
    config.RuvoAppID = "app-3";
    config.Log = true;
    config.TVMode = false;
    config.SupportQRCode = true;
    config.TypeName = "test";
  }
  void TearDown() override {
    // Closed while the handler's vector is still there to hear it.
    while (Screens::ModMenu::Ins() != nullptr && MenuTop<RuvoPassUI>() != nullptr) {
      Screens::ModMenu::Ins()->Back(true);
      runtime_.Step(kFrame);
    }
    RuvoPassLogin::ResetForTests();
    Services::ServiceAddresses::ResetForTests();
  }

  // Opens the dialog as a game would, through the login module; the handler's answers go to
  // answers_.
  RuvoPassUI* Open() {
    // A dialog the player leaves answers through this lambda too, with null, so each opening adds
    // one entry to answers_ once it has ended.
    client_->Login()->Login(false, [this](const Json::JObjectPtr& data) { answers_.push_back(data); });
    runtime_.Step(kFrame);
    return MenuTop<RuvoPassUI>();
  }

  // The one panel shown, by its object's name; "" when none or several are.
  static std::string ShownPanel(const RuvoPassUI& dialog) {
    std::string shown;
    int count = 0;
    for (const Engine::Handle<Engine::SceneObject>& panel :
         {dialog.goUserAgreement, dialog.goLogin, dialog.goRegister, dialog.goFindPassword,
          dialog.goBindCard})
      if (const Engine::SceneObject* object = panel.Get(); object != nullptr && object->ActiveInHierarchy()) {
        shown = object->Name();
        ++count;
      }
    // Two panels active at once count 2 and give "", so a wait for a panel's name ends only when
    // the other four are gone.
    return count == 1 ? shown : std::string();
  }

  // Taps the button of the dialog found by its path below the dialog's content.
  bool TapButton(const RuvoPassUI& dialog, const std::string& path, const std::function<bool()>& done) {
    Engine::SceneObject* object = dialog.GetSceneObject().Find("Content/" + path);
    if (object == nullptr) {
      ADD_FAILURE() << "no " << path;
      return false;
    }
    return TapUiUntil(*object, done);
  }
  // Taps the field, so it takes the keyboard focus, and types the text as the window layer
  // hands typed text on.
  bool Type(const Engine::Handle<Engine::InputField>& field, const std::string& text) {
    Engine::InputField* input = field.Get();
    if (input == nullptr || !TapUiUntil(input->GetSceneObject(), [input] { return input->IsFocused(); }))
      return false;
    // The static call names no field: the text goes to the one that has the focus, which is why
    // the tap above waits for IsFocused.
    Engine::InputField::RouteTextInput(text);
    runtime_.Step(kFrame);
    // Compares the whole text, so a field that drops or changes a character gives false.
    return input->GetText() == text;
  }

  // Counts the logged requests with exactly this path; a null log counts as 0. The tests use it as
  // a tap's done condition, where == 1 means the tap's request has reached the server.
  int Requests(std::string_view path) const {
    int count = 0;
    const Json::JArrayPtr log = server_.Log();
    for (int i = 0; log && i < log->Count(); ++i)
      count += (*log)[i]->Item("path")->OptString() == path ? 1 : 0;
    return count;
  }
  int AccountRequests() const {
    return Requests(kLoginPath) + Requests(kRegisterPath) + Requests(kVisitorPath) + Requests(kBindCardPath);
  }
  // Reads the tip's text without asking whether it is still on screen, so an older toast's text
  // can be what it returns; "" while there is no tip.
  static std::string ToastText() {
    const TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
    return tip != nullptr && tip->content.Get() != nullptr ? tip->content->GetText() : std::string();
  }
  // The stand-in answers the next login as an account that passed the real-name check.
  bool ScriptCheckedLogin() {
    // code 0 makes the login succeed and id_card true counts as the check passed, so the dialog
    // ends right after this login instead of going on to the real-name panel.
    return server_.Script(std::string(R"({")") + kLoginPath +
                          R"(": {"reply": {"code": 0, "msg": "", "data": {"username": "player_one",
                          "password": "secret-77", "open_id": "open-1", "token": "token-checked",
                          "id_card": true}}}})");
  }

  Services::Testing::StandIn server_{Services::Testing::StandIn::Options{
      .program = Services::Testing::StandIn::PublisherProgram(), .script = {}, .root = {}}};
  // The lambda in Open captures this and writes here. These members are destroyed before the base
  // class's world, so the dialogs must be closed in TearDown and not left for the world to close.
  std::vector<Json::JObjectPtr> answers_;
};

TEST_F(RuvoPassUITest, InTVModeTheAgreementComesFirstThenALoginEndsTheDialogWithItsDataOnce) {
  client_->Config().TVMode = true;
  ASSERT_TRUE(ScriptCheckedLogin());
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPanel(*dialog), "Group_UserAgreement");
  ASSERT_TRUE(TapButton(*dialog, "Group_UserAgreement/Btn_Agree",
                        [&] { return ShownPanel(*dialog) == "Group_Login"; }));
  EXPECT_TRUE(RuvoPassLogin::UserAgree());
  ASSERT_NE(dialog->txtTip.Get(), nullptr);
  EXPECT_TRUE(dialog->txtTip->GetSceneObject().ActiveInHierarchy()) << "the age notice shows in TV mode";

  ASSERT_TRUE(Type(dialog->inpLoginUserName, "player_one"));
  ASSERT_TRUE(Type(dialog->inpLoginPassword, "secret-77"));
  // Nine characters were typed, so nine asterisks show, while GetText still gives the password
  // itself.
  EXPECT_EQ(dialog->inpLoginPassword->DisplayText(), "*********") << "the password is masked";
  ASSERT_TRUE(TapButton(*dialog, "Group_Login/Btn_Login", [&] { return Requests(kLoginPath) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return !answers_.empty(); }));
  // Half a second more, so that a second answer would have time to arrive before the size is
  // checked.
  StepSeconds(0.5f);
  ASSERT_EQ(answers_.size(), 1u);
  ASSERT_NE(answers_[0], nullptr);
  EXPECT_EQ(answers_[0]->Item("type")->OptString(), "ruvo");
  EXPECT_EQ(answers_[0]->Item("appid")->OptString(), "app-3");
  EXPECT_EQ(answers_[0]->Item("token")->OptString(), "token-checked");
  EXPECT_EQ(MenuTop<RuvoPassUI>(), nullptr) << "a checked account closes the dialog";
  // Entry 0 is the login because nothing was sent before it; a request added earlier in the test
  // would move it.
  const Json::JObjectPtr fields = server_.Log()->Item(0)->Item("fields")->OptObject(nullptr);
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->Item("username")->OptString(), "player_one");
  EXPECT_EQ(fields->Item("pwd")->OptString(), "secret-77");

  // The next opening starts on the login panel with the stored account, the password masked.
  dialog = Open();
  // TV mode is still on, yet no agreement panel comes: the consent given above is remembered.
  // TearDown closes this opening, so its null answer comes after the checks.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPanel(*dialog), "Group_Login");
  EXPECT_EQ(dialog->inpLoginUserName->GetText(), "player_one");
  EXPECT_EQ(dialog->inpLoginPassword->GetText(), "secret-77");
  EXPECT_EQ(dialog->inpLoginPassword->TextComponent()->GetText(), "*********");
}

// Registering alone does not answer the handler: the new account is unchecked, so the login data
// waits until the identity card has been bound.
TEST_F(RuvoPassUITest, ARegistrationGoesOnToTheRealNameCheckWhichEndsTheDialog) {
  Engine::LogCapture log;
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPanel(*dialog), "Group_Login") << "outside TV mode no agreement panel";
  ASSERT_NE(dialog->txtTip.Get(), nullptr);
  EXPECT_FALSE(dialog->txtTip->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(TapButton(*dialog, "Group_Login/Btn_ShowRegister",
                        [&] { return ShownPanel(*dialog) == "Group_Register"; }));
  ASSERT_NE(dialog->goArgeementTip.Get(), nullptr);
  EXPECT_TRUE(dialog->goArgeementTip->ActiveInHierarchy());
  ASSERT_TRUE(Type(dialog->inpRegisterUserName, "new_player"));
  ASSERT_TRUE(Type(dialog->inpRegisterPassword, "pass-word1"));
  ASSERT_TRUE(Type(dialog->inpRegisterCheck, "pass-word1"));
  ASSERT_TRUE(
      TapButton(*dialog, "Group_Register/Btn_Register", [&] { return Requests(kRegisterPath) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return ShownPanel(*dialog) == "Group_BindCard"; }))
      << "a new account is unchecked";
  EXPECT_TRUE(answers_.empty());

  ASSERT_TRUE(Type(dialog->inpCardName, kRealName));
  ASSERT_TRUE(Type(dialog->inpCardID, kIdentityNumber));
  ASSERT_TRUE(
      TapButton(*dialog, "Group_BindCard/Btn_BindCard", [&] { return Requests(kBindCardPath) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return !answers_.empty(); }));
  StepSeconds(0.5f);
  ASSERT_EQ(answers_.size(), 1u);
  ASSERT_NE(answers_[0], nullptr);
  // The search below needs a token that is not empty: find of an empty text succeeds at position
  // 0, so each line would count as a leak.
  const std::string token = answers_[0]->Item("token")->OptString();
  EXPECT_FALSE(token.empty());
  EXPECT_EQ(ToastText(), "实名注册成功");
  EXPECT_EQ(MenuTop<RuvoPassUI>(), nullptr);
  EXPECT_EQ(RuvoPassLogin::Username(), "new_player");

  // With logging on, no line holds the password, the token or the identity number.
  std::string leaks;
  // Collects the offending lines instead of stopping at the first, so a failure prints them all; a
  // line with two of the three texts is listed twice.
  for (const Engine::LogLine& line : log.Lines())
    for (const std::string& secret : {std::string("pass-word1"), token, std::string(kIdentityNumber)})
      if (line.text.find(secret) != std::string::npos) leaks += line.text + "\n";
  EXPECT_EQ(leaks, "");
  // Shows that the search above had lines to look through; with no request logged it would pass on
  // nothing.
  EXPECT_TRUE(log.Contains("[RuvoPass] Register:")) << "the requests are logged";
}

TEST_F(RuvoPassUITest, AVisitorLoginOpensTheRealNameCheckAndTheBackControlAnswersNull) {
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TapButton(*dialog, "Group_Login/Btn_QuickLogin", [&] { return Requests(kVisitorPath) == 1; }));
  ASSERT_TRUE(WaitFor([&] { return ShownPanel(*dialog) == "Group_BindCard"; }));
  EXPECT_FALSE(RuvoPassLogin::Username().empty()) << "the visitor's account is stored";
  EXPECT_TRUE(answers_.empty());
  ASSERT_TRUE(TapButton(*dialog, "Btn_Close", [&] { return MenuTop<RuvoPassUI>() == nullptr; }));
  StepSeconds(0.5f);
  // One entry that is a null pointer, not an empty object: the handler is called, with nothing.
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0], nullptr) << "leaving before the check gives no login data";
}

TEST_F(RuvoPassUITest, TheBackControlAfterAFailedLoginAnswersNullOnce) {
  // With code 1 the login fails, and msg is the text the toast shows.
  ASSERT_TRUE(server_.Script(std::string(R"({")") + kLoginPath +
                             R"(": {"reply": {"code": 1, "msg": "wrong password"}}})"));
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Type(dialog->inpLoginUserName, "player_one"));
  ASSERT_TRUE(Type(dialog->inpLoginPassword, "not-it-1"));
  ASSERT_TRUE(TapButton(*dialog, "Group_Login/Btn_Login", [&] { return Requests(kLoginPath) == 1; }));
  ASSERT_TRUE(WaitFor([] { return ToastText() == "wrong password"; }));
  EXPECT_EQ(ShownPanel(*dialog), "Group_Login") << "the panel stays for another try";
  EXPECT_TRUE(answers_.empty());
  ASSERT_TRUE(TapButton(*dialog, "Btn_Close", [&] { return MenuTop<RuvoPassUI>() == nullptr; }));
  StepSeconds(0.5f);
  // One comparison for both rules: exactly one answer, and that one null. The failed login itself
  // added none.
  EXPECT_EQ(answers_, std::vector<Json::JObjectPtr>{nullptr});
}

// Each case opens a new dialog, reaches its panel, types, submits and expects the toast with the
// panel unchanged; the request count is checked once for all of them at the end.
TEST_F(RuvoPassUITest, ARefusedCheckToastsAndSendsNothing) {
  struct Case {
    const char* panel;  // the button that opens it from the login panel, or "" for the login panel
    // Pointers to members, since no dialog exists while the table is built; dialog->*field picks
    // the field on the dialog opened for the case.
    std::vector<std::pair<Engine::Handle<Engine::InputField> RuvoPassUI::*, std::string>> typed;
    const char* submit;
    std::string toast;
  };
  // Built inside the test, not as a static table, because T looks the texts up in the dictionaries
  // that SetUp loads. The cases are: no name, a name without a password, a name of three letters,
  // and two passwords that differ in the last character.
  const std::vector<Case> cases = {
      {"", {}, "Group_Login/Btn_Login", LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN")},
      {"",
       {{&RuvoPassUI::inpLoginUserName, "player_one"}},
       "Group_Login/Btn_Login",
       LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN_1")},
      {"Group_Login/Btn_ShowRegister",
       {{&RuvoPassUI::inpRegisterUserName, "abc"},
        {&RuvoPassUI::inpRegisterPassword, "pass-word1"},
        {&RuvoPassUI::inpRegisterCheck, "pass-word1"}},
       "Group_Register/Btn_Register",
       LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER_1")},
      {"Group_Login/Btn_ShowRegister",
       {{&RuvoPassUI::inpRegisterUserName, "new_player"},
        {&RuvoPassUI::inpRegisterPassword, "pass-word1"},
        {&RuvoPassUI::inpRegisterCheck, "pass-word2"}},
       "Group_Register/Btn_Register",
       LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER_3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    RuvoPassUI* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Group_Register is the panel waited for whichever button is named, so a case on another panel
    // needs the wait changed.
    if (*c.panel != '\0') {
      ASSERT_TRUE(TapButton(*dialog, c.panel, [&] { return ShownPanel(*dialog) == "Group_Register"; }));
    }
    const std::string panel = ShownPanel(*dialog);
    for (const auto& [field, text] : c.typed)
      ASSERT_TRUE(Type(dialog->*field, text));
    // Neighbouring cases need different toast texts: ToastText reads what the tip holds, so an
    // equal text left by the case before could end the wait at once.
    ASSERT_TRUE(TapButton(*dialog, c.submit, [&] { return ToastText() == c.toast; }));
    StepSeconds(0.5f);
    EXPECT_EQ(ShownPanel(*dialog), panel);
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }
  // The real-name panel's checks, on the panel the login module opens for an unchecked account.
  RuvoPassUI::Show("app-3", {}, true);
  runtime_.Step(kFrame);
  RuvoPassUI* dialog = MenuTop<RuvoPassUI>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Type(dialog->inpCardName, kRealName));
  ASSERT_TRUE(Type(dialog->inpCardID, "11010519491231002"));
  ASSERT_TRUE(TapButton(*dialog, "Group_BindCard/Btn_BindCard",
                        [] { return ToastText() == "您输入的身份证号不正确"; }));
  StepSeconds(0.5f);
  EXPECT_EQ(AccountRequests(), 0) << "a refused check sends nothing";
  // Four cases, four backs, four nulls. The fifth dialog was shown directly, not through Open, so
  // it adds nothing.
  EXPECT_EQ(answers_, (std::vector<Json::JObjectPtr>(cases.size(), nullptr))) << "each back answered null";
}

TEST_F(RuvoPassUITest, ShowBindCardOpensOnTheRealNamePanel) {
  // Even in TV mode with the agreement not yet given.
  client_->Config().TVMode = true;
  // The third argument decides the panel: with false, TV mode and no consent would bring the
  // agreement first.
  RuvoPassUI::Show("app-3", {}, true);
  runtime_.Step(kFrame);
  const RuvoPassUI* dialog = MenuTop<RuvoPassUI>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ShownPanel(*dialog), "Group_BindCard");
}

TEST_F(RuvoPassUITest, InTVModeThePagesShowAsQRCodes) {
  client_->Config().TVMode = true;
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The agreement page in the QR code dialog, over the account dialog.
  ASSERT_TRUE(TapButton(*dialog, "Group_UserAgreement/Btn_Agreement",
                        [&] { return MenuTop<Screens::QRCodeDialog>() != nullptr; }));
  const Screens::QRCodeDialog* code = MenuTop<Screens::QRCodeDialog>();
  ASSERT_NE(code->imgQRCode->GetTexture(), nullptr);
  // Decodes the drawn picture itself and compares the text in it; the one-element list also
  // demands exactly one code.
  EXPECT_EQ(Engine::Testing::ScanQRCodes(*code->imgQRCode->GetTexture()),
            std::vector<std::string>{server_.Url("/ucenter/user/license.html")});
  Screens::ModMenu::Ins()->Back(true);
  runtime_.Step(kFrame);
  ASSERT_EQ(MenuTop<RuvoPassUI>(), dialog);

  // The reset page on the dialog's own panel, black on white; its back button returns.
  ASSERT_TRUE(TapButton(*dialog, "Group_UserAgreement/Btn_Agree",
                        [&] { return ShownPanel(*dialog) == "Group_Login"; }));
  ASSERT_NE(dialog->goFindPasswordButton.Get(), nullptr);
  ASSERT_TRUE(TapButton(*dialog, "Group_Login/Btn_FindPassword",
                        [&] { return ShownPanel(*dialog) == "Group_FindPassword"; }));
  const Engine::Texture2D* texture = dialog->imgQRCode->GetTexture().get();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(Engine::Testing::ScanQRCodes(*texture),
            std::vector<std::string>{server_.Url("/ucenter/user/reset_password.html")});
  // A corner pixel lies in the margin round the code, so its red channel at 255 rules out a code
  // drawn in inverted colours.
  EXPECT_EQ(texture->GetPixel(0, 0).r, 255) << "the quiet zone is white";
  ASSERT_TRUE(TapButton(*dialog, "Group_FindPassword/Btn_FindPasswordBack",
                        [&] { return ShownPanel(*dialog) == "Group_Login"; }));
  EXPECT_TRUE(answers_.empty());
}

// Of the four cases only the first has both QR support and an edition name that allows the button;
// google_tv and base hide it even with support.
TEST_F(RuvoPassUITest, TheFindPasswordButtonShowsOnlyWhereTheEditionSupportsIt) {
  struct Case {
    bool supportQRCode;
    const char* typeName;
    bool shown;
  };
  for (const Case& c : {Case{true, "test", true}, Case{false, "test", false}, Case{true, "google_tv", false},
                        Case{true, "base", false}}) {
    SCOPED_TRACE(c.typeName);
    client_->Config().SupportQRCode = c.supportQRCode;
    client_->Config().TypeName = c.typeName;
    RuvoPassUI* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->goFindPasswordButton.Get(), nullptr);
    EXPECT_EQ(dialog->goFindPasswordButton->ActiveInHierarchy(), c.shown);
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }
}

TEST_F(RuvoPassUITest, TheDialogFitsATallPhoneATabletAndATV) {
  struct Case {
    int width;
    int height;
  };
  for (const Case& c : {Case{540, 960}, Case{768, 1024}, Case{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // A window resized as a device turns or a TV shows it: the canvas and the screen fit follow.
    Engine::Screen::SetSize(c.width, c.height);
    Engine::Canvas::ForceUpdateCanvases();
    if (TavUI::ScreenFit* fit = TavUI::ScreenFit::Ins()) fit->Resize();
    RuvoPassUI* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    StepSeconds(0.5f);
    const Engine::SceneObject* content = dialog->GetSceneObject().Find("Content");
    ASSERT_NE(content, nullptr);
    // Corner 0 is the bottom left and corner 2 the top right, so the two give the whole rectangle.
    // They are compared with the window's size in pixels directly.
    const std::array<Engine::Vector3, 4> corners = content->GetRectTransform()->GetWorldCorners();
    EXPECT_GE(corners[0].x, 0.0f);
    EXPECT_GE(corners[0].y, 0.0f);
    EXPECT_LE(corners[2].x, static_cast<float>(c.width));
    EXPECT_LE(corners[2].y, static_cast<float>(c.height));
    // For 540x960 the content must be taller than 384, for 1920x1080 taller than 432.
    EXPECT_GT(corners[2].y - corners[0].y, c.height * 0.4f) << "large enough to read";
    // The midpoint of the two corners, within 2 units: 270 across and 480 up for 540x960. A layout
    // kept from the size before would be off centre.
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, c.width * 0.5f, 2.0f) << "laid out for this screen";
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, c.height * 0.5f, 2.0f);
    Screens::ModMenu::Ins()->Back(true);
    runtime_.Step(kFrame);
  }
}

// A TV's remote alone: the agreement's main button has the focus, OK on it brings the login
// panel whose main button takes the focus, and Back leaves with a null answer.
TEST_F(RuvoPassUITest, ARemoteAloneAgreesAndLeaves) {
  client_->Config().TVMode = true;
  TavPlugin::Focus::FocusManager& focus = TavPlugin::Focus::FocusManager::Ins();
  focus.SetEnable(true);
  const auto focused = [&focus] {
    const TavPlugin::Focus::FocusItem* item = focus.CurrentFocusItem();
    return item != nullptr ? item->GetSceneObject().Name() : std::string("(nothing)");
  };
  const auto key = [this](Engine::KeyCode code, const std::function<bool()>& done) {
    // A moment of rest first: an OK soon after another is dropped as a bounce.
    StepSeconds(0.4f);
    script_.KeyPress(code);
    return StepUntil(done, 2.0f);
  };
  RuvoPassUI* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // The focus must be on the button before OK is pressed, since the key acts on the focused item;
  // hence a wait and not a single look.
  ASSERT_TRUE(StepUntil([&] { return focused() == "Btn_Agree"; }, 2.0f)) << focused();
  ASSERT_TRUE(key(Engine::KeyCode::Return, [&] { return ShownPanel(*dialog) == "Group_Login"; }))
      << focused();
  EXPECT_TRUE(StepUntil([&] { return focused() == "Btn_Login"; }, 2.0f)) << focused();
  ASSERT_TRUE(key(Engine::KeyCode::Escape, [&] { return MenuTop<RuvoPassUI>() == nullptr; }));
  // The focus manager is reached through Ins and not owned by the fixture, so it is switched off
  // again for the tests after this one.
  focus.SetEnable(false);
  StepSeconds(0.5f);
  EXPECT_EQ(answers_, std::vector<Json::JObjectPtr>{nullptr});
}

}  // namespace
}  // namespace App::Testing
