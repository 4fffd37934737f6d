/*
 * Moves the account dialog between its panels and turns button presses into checks, toasts and
 * requests to RuvoPassLogin. Show resets the state and picks the first panel; login, registration
 * and quick login all answer through Answered into AnswerStep, which either closes with the login
 * data or goes on to the real-name panel. DoClose and OnClosed both take the handler out of
 * onLogin_, so whichever comes first is the one that answers.
 */
#include "services/account/ruvo_pass_flow.h"

#include "foundation/localization/localized_util.h"
#include "services/account/ruvo_pass_patterns.h"

namespace GameClient::Services {

using namespace TavPlugin::Data::Json;
using TavLocalization::LocalizedUtil;

namespace {

// Matches anywhere in the name and is case-sensitive: "cn_base" and "google_play" are not plain,
// "tv" and an empty name are.
bool PlainEdition(std::string_view typeName) {
  return typeName.find("base") == std::string_view::npos && typeName.find("google") == std::string_view::npos;
}

}  // namespace

RuvoPassFlow::RuvoPassFlow(Settings settings, Links links)
    : settings_(std::move(settings)), links_(std::move(links)) {}

RuvoPassFlow::~RuvoPassFlow() {
  *alive_ = false;
}

void RuvoPassFlow::Show(std::string_view appID, OnLogin onLogin, bool showBindCard) {
  RuvoPassLogin::AppID = std::string(appID);
  onLogin_ = std::move(onLogin);
  loginData_ = nullptr;
  showBindCard_ = showBindCard;
  storedUserName_ = RuvoPassLogin::Username();
  storedPassword_ = RuvoPassLogin::Password();
  findPasswordQRCode_.clear();
  // The real-name panel wins over the agreement. Otherwise the agreement shows only in TV mode
  // while it is not yet accepted; without TV mode the flow starts at Login whatever is stored.
  if (showBindCard_) {
    panel_ = RuvoPassPanel::BindCard;
  } else if (RuvoPassLogin::UserAgree() || !settings_.tvMode) {
    panel_ = RuvoPassPanel::Login;
  } else {
    panel_ = RuvoPassPanel::UserAgreement;
  }
}

bool RuvoPassFlow::FindPasswordButtonVisible() const {
  return settings_.supportQRCode && PlainEdition(settings_.typeName);
}

bool RuvoPassFlow::AgreementTipVisible() const {
  return panel_ == RuvoPassPanel::Register && PlainEdition(settings_.typeName);
}

void RuvoPassFlow::Toast(const std::string& text) const {
  if (links_.toast) links_.toast(text);
}

void RuvoPassFlow::DoAgree() {
  RuvoPassLogin::SetUserAgree(true);
  panel_ = RuvoPassPanel::Login;
}

void RuvoPassFlow::DoDisagree() {
  if (links_.quit) links_.quit();
}

void RuvoPassFlow::DoShowAgreement() {
  if (links_.showPage) links_.showPage(RuvoPassLogin::UserAgreementUrl());
}

RuvoPassLogin::OnLogin RuvoPassFlow::Answered() {
  // The callback shares ownership of the flag, so it can still read it once the flow is destroyed;
  // it must do so before it touches this.
  return [this, alive = alive_](const JObjectPtr& answer) {
    if (*alive) AnswerStep(answer);
  };
}

void RuvoPassFlow::DoLogin(std::string_view userName, std::string_view password) {
  if (userName.empty()) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN"));
  if (password.empty()) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN_1"));
  if (links_.showWait) links_.showWait();
  RuvoPassLogin::Login(userName, password, Answered());
}

void RuvoPassFlow::DoShowRegister() {
  panel_ = RuvoPassPanel::Register;
}

void RuvoPassFlow::DoShowLogin() {
  panel_ = RuvoPassPanel::Login;
  // Keeps the address empty outside the find-password panel.
  findPasswordQRCode_.clear();
}

void RuvoPassFlow::DoRegister(std::string_view userName, std::string_view password,
                              std::string_view repeated) {
  if (userName.empty()) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN"));
  if (password.empty()) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOLOGIN_1"));
  if (repeated.empty()) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER"));
  // The first failure ends the checks, so one press gives one toast: "abc" with password "abc@de"
  // and a different repeat reports only the user name.
  if (!RuvoPassPatterns::IsUserName(userName)) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER_1"));
  if (!RuvoPassPatterns::IsPassword(password)) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER_2"));
  if (password != repeated) return Toast(LocalizedUtil::T("UI_RUVOPASSUI_DOREGISTER_3"));
  if (links_.showWait) links_.showWait();
  RuvoPassLogin::Register(userName, password, Answered());
}

void RuvoPassFlow::DoQuickLogin() {
  if (links_.showWait) links_.showWait();
  RuvoPassLogin::QuickLogin(Answered());
}

void RuvoPassFlow::DoFindPassword() {
  if (settings_.tvMode) {
    panel_ = RuvoPassPanel::FindPassword;
    findPasswordQRCode_ = RuvoPassLogin::FindPasswordUrl();
  } else if (links_.showPage) {
    links_.showPage(RuvoPassLogin::FindPasswordUrl());
  }
}

void RuvoPassFlow::AnswerStep(const JObjectPtr& answer) {
  // Runs for a failed answer too, or the wait indicator would stay up. Null then leaves the panel
  // as it is, so the player can try again.
  if (links_.hideWait) links_.hideWait();
  if (answer == nullptr) return;
  // Stored before DoClose, which hands this value to the handler. It also has to last through the
  // real-name panel, whose own answer is just a bool.
  loginData_ = answer;
  if (RuvoPassLogin::isBindCard) {
    DoClose();
  } else {
    panel_ = RuvoPassPanel::BindCard;
  }
}

void RuvoPassFlow::DoBindCard(std::string_view name, std::string_view identityNumber) {
  if (name.empty()) return Toast("请输入姓名");
  if (!RuvoPassPatterns::IsRealName(name)) return Toast("您输入的姓名不正确");
  if (identityNumber.empty()) return Toast("请输入身份证号");
  if (!RuvoPassPatterns::IsIdentityNumber(identityNumber)) return Toast("您输入的身份证号不正确");
  if (links_.showWait) links_.showWait();
  // The identity number goes into the form and nowhere else.
  RuvoPassLogin::BindCard(name, identityNumber, [this, alive = alive_](bool bound) {
    // A refusal leaves the panel open for another try. Unlike AnswerStep this does not call
    // hideWait, as the account client hides the indicator through its own link.
    if (!*alive || !bound) return;
    Toast("实名注册成功");
    DoClose();
  });
}

void RuvoPassFlow::DoClose() {
  // onLogin_ is emptied before the handler runs, so a close that leads back here or into OnClosed
  // finds nothing to call. The data is null when the flow opened straight on the real-name panel.
  if (auto handler = std::exchange(onLogin_, nullptr)) handler(loginData_);
  panel_ = RuvoPassPanel::None;
  if (links_.close) links_.close();
}

void RuvoPassFlow::OnClosed() {
  panel_ = RuvoPassPanel::None;
  // Backing out of the real-name panel also gives null, even though loginData_ is already set. The
  // close link is not called, since the dialog is already going.
  if (auto handler = std::exchange(onLogin_, nullptr)) handler(nullptr);
}

}  // namespace GameClient::Services
