/*
 * Connects the account dialog's widgets to a RuvoPassFlow, which decides on the panel and acts on
 * the input. Show passes its arguments through the menu stack to OnUIShowArgs, which builds a new
 * flow with callbacks for waiting, toasts, closing, quitting and web pages. The button handlers
 * read the fields and forward them, and Refresh, called each frame from Update, brings the screen
 * in line with the flow's panel. OnUIClose reports the end to the flow, which stays in place until
 * the next opening replaces it.
 */
#include "screens/services/ruvo_pass_ui.h"

#include <any>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/client_ui.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/qr_code_texture.h"
#include "screens/menu/mod_menu.h"
#include "services/account/ruvo_pass_login.h"
#include "services/native/native_module.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens {

using GameClient::Services::RuvoPassFlow;
using GameClient::Services::RuvoPassLogin;
using GameClient::Services::RuvoPassPanel;

namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
  // Leaves an object alone when it is already in the wanted state, so SetActive is called only for
  // a real change.
  if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

// A field the template does not bind reads as empty text, so the flow gets a string in either
// case.
std::string TextOf(const Engine::Handle<Engine::InputField>& field) {
  const Engine::InputField* input = field.Get();
  return input != nullptr ? input->GetText() : std::string();
}

// Taken afresh for each opening and then fixed for that flow. Without a client the defaults of
// Settings stand.
RuvoPassFlow::Settings CurrentSettings() {
  RuvoPassFlow::Settings settings;
  if (const GameClient::Client* client = GameClient::Client::Ins()) {
    settings.tvMode = client->Config().TVMode;
    settings.supportQRCode = client->Config().SupportQRCode;
    settings.typeName = client->Config().TypeName;
  }
  return settings;
}

}  // namespace

void RuvoPassUI::Show(const std::string& appID, OnLogin onLogin, bool showBindCard) {
  // Set before the menu is checked, so the new ID is kept even when the dialog cannot open.
  RuvoPassLogin::AppID = appID;
  ModMenu* menu = ModMenu::Ins();
  if (menu == nullptr) {
    Engine::Log::Warning("[Screens] no menu stack: the account dialog cannot open");
    // The caller is waiting for an answer, and null tells it that no login took place.
    if (onLogin) onLogin(nullptr);
    return;
  }
  // The three values must match the parameters of OnUIShowArgs in order and type, which std::any
  // keeps the compiler from checking.
  menu->Overlay(std::vector<std::string>{ITEM_NAME},
                {std::any(appID), std::any(std::move(onLogin)), std::any(showBindCard)});
}

void RuvoPassUI::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[RuvoPassUI] the template binds nothing");
    return;
  }
  // Finds a panel by its CanvasGroup but keeps the scene object, since Refresh switches whole
  // panels on and off. A missing group gives an empty handle, which SetShown ignores.
  const auto group = [bind](int index) {
    const auto* found = bind->GetBindComponent<Engine::CanvasGroup>(index);
    return Engine::Handle<Engine::SceneObject>(found != nullptr ? &found->GetSceneObject() : nullptr);
  };
  const auto input = [bind](int index) {
    return Engine::Handle<Engine::InputField>(bind->GetBindComponent<Engine::InputField>(index));
  };
  goUserAgreement = group(0);
  goLogin = group(1);
  goRegister = group(2);
  goFindPassword = group(3);
  goBindCard = group(4);
  // Part 5 is used twice: here for the object whose visibility is set at each opening, and below
  // as the button that calls DoFindPassword.
  const auto* findPassword = bind->GetBindComponent<Engine::Button>(5);
  goFindPasswordButton = Engine::Handle<Engine::SceneObject>(
      findPassword != nullptr ? &findPassword->GetSceneObject() : nullptr);
  goArgeementTip = group(6);
  inpLoginUserName = input(7);
  inpLoginPassword = input(8);
  inpRegisterUserName = input(9);
  inpRegisterPassword = input(10);
  inpRegisterCheck = input(11);
  inpCardName = input(12);
  inpCardID = input(13);
  imgQRCode = Engine::Handle<Engine::RawImage>(bind->GetBindComponent<Engine::RawImage>(14));
  txtTip = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(15));

  const Engine::Handle<RuvoPassUI> self(this);
  // Taking a member pointer lets one lambda wire every button. An index without a button is
  // skipped, and the handle is resolved at each click, so a late click on a destroyed dialog does
  // nothing.
  const auto listen = [bind, self](int index, void (RuvoPassUI::*handler)()) {
    if (Engine::Button* button = bind->GetBindComponent<Engine::Button>(index))
      button->OnClick().AddListener([self, handler] {
        if (RuvoPassUI* dialog = self.Get()) (dialog->*handler)();
      });
  };
  // Two handlers serve two buttons each: 18 and 23 both show the agreement, and 24 and 25 both
  // lead back to the login panel.
  listen(5, &RuvoPassUI::DoFindPassword);
  listen(16, &RuvoPassUI::DoAgree);
  listen(17, &RuvoPassUI::DoDisagree);
  listen(18, &RuvoPassUI::DoShowAgreement);
  listen(19, &RuvoPassUI::DoLogin);
  listen(20, &RuvoPassUI::DoShowRegister);
  listen(21, &RuvoPassUI::DoQuickLogin);
  listen(22, &RuvoPassUI::DoRegister);
  listen(23, &RuvoPassUI::DoShowAgreement);
  listen(24, &RuvoPassUI::DoShowLogin);
  listen(25, &RuvoPassUI::DoShowLogin);
  listen(26, &RuvoPassUI::DoBindCard);
}

void RuvoPassUI::OnUIShowArgs(std::string appID, OnLogin onLogin, bool showBindCard) {
  // A handler of an earlier opening that is still waiting hears null before the new one starts.
  if (flow_ != nullptr) flow_->OnClosed();
  const Engine::Handle<RuvoPassUI> self(this);
  RuvoPassFlow::Links links;
  links.showWait = [] { GameClient::ClientUi::ShowWait(); };
  links.hideWait = [] { GameClient::ClientUi::HideWait(); };
  links.toast = [](const std::string& text) { GameClient::ClientUi::Tip(text); };
  // Reaches the dialog through a handle, so a call that comes after the dialog is destroyed has no
  // effect.
  links.close = [self] {
    if (RuvoPassUI* dialog = self.Get()) dialog->CloseIfOnTop();
  };
  links.quit = [] {
    GameClient::Client* client = GameClient::Client::Ins();
    if (client != nullptr && client->Native() != nullptr) {
      client->Native()->Quit();
    } else {
      Engine::Log::Warning("[RuvoPassUI] no native side to quit through");
    }
  };
  links.showPage = [](const std::string& url) { RuvoPassLogin::ShowPage(url); };
  flow_ = std::make_unique<RuvoPassFlow>(CurrentSettings(), std::move(links));
  // Comes before the reads below, which ask the started flow for the stored account and for what
  // is visible.
  flow_->Show(appID, std::move(onLogin), showBindCard);
  // Filled in without the change notification, since the player did not type this text.
  if (Engine::InputField* name = inpLoginUserName.Get()) name->SetTextWithoutNotify(flow_->StoredUserName());
  if (Engine::InputField* password = inpLoginPassword.Get())
    password->SetTextWithoutNotify(flow_->StoredPassword());
  if (Engine::Text* tip = txtTip.Get()) tip->GetSceneObject().SetActive(flow_->LoginTipVisible());
  SetShown(goFindPasswordButton.Get(), flow_->FindPasswordButtonVisible());
  // Forgets what the last opening showed. A dialog that closed on Login and reopens on Login would
  // otherwise match shown_, and Refresh would return before setting the agreement tip.
  shown_ = RuvoPassPanel::None;
  shownQRCode_.clear();
  Refresh();
}

void RuvoPassUI::Update() {
  Refresh();
}

void RuvoPassUI::Refresh() {
  // There is no flow until the first show, and Update may run before that.
  if (flow_ == nullptr) return;
  const RuvoPassPanel panel = flow_->Panel();
  // The last panel stays on screen while the dialog goes.
  if (panel == RuvoPassPanel::None || panel == shown_) return;
  shown_ = panel;
  // Each panel is compared with the same value, so at most one is on: going from Login to Register
  // turns goLogin off and goRegister on in one pass.
  SetShown(goUserAgreement.Get(), panel == RuvoPassPanel::UserAgreement);
  SetShown(goLogin.Get(), panel == RuvoPassPanel::Login);
  SetShown(goRegister.Get(), panel == RuvoPassPanel::Register);
  SetShown(goFindPassword.Get(), panel == RuvoPassPanel::FindPassword);
  SetShown(goBindCard.Get(), panel == RuvoPassPanel::BindCard);
  // The tip and the QR code are read only when the panel changes, so the flow must have both ready
  // by the time it switches panels.
  SetShown(goArgeementTip.Get(), flow_->AgreementTipVisible());
  // Encodes only an address that differs from the last one, so coming back to the reset panel with
  // the same address keeps the texture.
  if (const std::string& code = flow_->FindPasswordQRCode(); !code.empty() && code != shownQRCode_) {
    shownQRCode_ = code;
    if (Engine::RawImage* image = imgQRCode.Get()) image->SetTexture(Engine::QRCodeTexture::Encode(code));
  }
}

void RuvoPassUI::CloseIfOnTop() {
  if (TavUI::UIStack* stack = TavUI::StackWhoseTopGroupHolds(GetSceneObject())) stack->Back(true);
}

void RuvoPassUI::OnUIClose() {
  UIBehaviour::OnUIClose();
  // The flow is told but not destroyed here: the close may have started in its own close link, and
  // resetting flow_ could then delete it in the middle of its call.
  if (flow_ != nullptr) flow_->OnClosed();
}

void RuvoPassUI::DoAgree() {
  if (flow_) flow_->DoAgree();
  // Shows the new panel at once instead of waiting for the next Update.
  Refresh();
}

void RuvoPassUI::DoDisagree() {
  if (flow_) flow_->DoDisagree();
}

void RuvoPassUI::DoShowAgreement() {
  if (flow_) flow_->DoShowAgreement();
}

void RuvoPassUI::DoLogin() {
  // The fields are read at the moment of the click. No Refresh follows, because a panel change
  // that comes with a later answer is picked up by Update.
  if (flow_) flow_->DoLogin(TextOf(inpLoginUserName), TextOf(inpLoginPassword));
}

void RuvoPassUI::DoShowRegister() {
  if (flow_) flow_->DoShowRegister();
  Refresh();
}

void RuvoPassUI::DoShowLogin() {
  if (flow_) flow_->DoShowLogin();
  Refresh();
}

void RuvoPassUI::DoRegister() {
  // All three fields go to the flow as typed; the password and its check are not compared here.
  if (flow_)
    flow_->DoRegister(TextOf(inpRegisterUserName), TextOf(inpRegisterPassword), TextOf(inpRegisterCheck));
}

void RuvoPassUI::DoQuickLogin() {
  if (flow_) flow_->DoQuickLogin();
}

void RuvoPassUI::DoFindPassword() {
  if (flow_) flow_->DoFindPassword();
  Refresh();
}

void RuvoPassUI::DoBindCard() {
  // Name and card number are read at the click and handed on; this class stores no copy in its own
  // fields.
  if (flow_) flow_->DoBindCard(TextOf(inpCardName), TextOf(inpCardID));
}

}  // namespace Screens
