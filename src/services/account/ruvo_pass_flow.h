#pragma once
// RuvoPassFlow: what the account dialog ("UI/RuvoPass") does, without its look: which of its
// five panels shows, the checks on what the player typed (each failure a toast, nothing sent),
// the requests, and the handler that hears the login data once. The dialog screen owns one,
// binds its buttons to the Do... calls, shows Panel() and the visibility flags, and fills the
// links (closing goes back off the page stack).
//
// Answers that arrive after the flow is gone touch nothing. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/json.h"
#include "services/account/ruvo_pass_login.h"

namespace GameClient::Services {

enum class RuvoPassPanel { None, UserAgreement, Login, Register, FindPassword, BindCard };

class RuvoPassFlow {
 public:
  using OnLogin = std::function<void(const TavPlugin::Data::Json::JObjectPtr& loginData)>;

  struct Settings {
    bool tvMode = false;
    bool supportQRCode = false;
    std::string typeName;
  };
  struct Links {
    std::function<void()> showWait;
    std::function<void()> hideWait;
    std::function<void(const std::string&)> toast;
    // Back off the page stack.
    std::function<void()> close;
    std::function<void()> quit;
    // A web page: a QR code dialog in TV mode, else the browser.
    std::function<void(const std::string& url)> showPage;
  };

  RuvoPassFlow(Settings settings, Links links);
  ~RuvoPassFlow();
  RuvoPassFlow(const RuvoPassFlow&) = delete;
  RuvoPassFlow& operator=(const RuvoPassFlow&) = delete;

  // The dialog's show step: the app id, the handler and whether to open on the real-name panel.
  void Show(std::string_view appID, OnLogin onLogin, bool showBindCard);

  RuvoPassPanel Panel() const { return panel_; }
  bool FindPasswordButtonVisible() const;
  bool AgreementTipVisible() const;
  // The age notice, shown in TV mode only.
  bool LoginTipVisible() const { return settings_.tvMode; }
  // The login inputs start with the stored account.
  const std::string& StoredUserName() const { return storedUserName_; }
  const std::string& StoredPassword() const { return storedPassword_; }
  // The address the find-password panel shows as a QR code (black on white); empty otherwise.
  const std::string& FindPasswordQRCode() const { return findPasswordQRCode_; }
  const TavPlugin::Data::Json::JObjectPtr& LoginData() const { return loginData_; }

  // --- the panels' buttons
  void DoAgree();
  void DoDisagree();
  void DoShowAgreement();
  void DoLogin(std::string_view userName, std::string_view password);
  void DoShowRegister();
  // Back from the registration or the password-reset panel.
  void DoShowLogin();
  void DoRegister(std::string_view userName, std::string_view password, std::string_view repeated);
  void DoQuickLogin();
  void DoFindPassword();
  void DoBindCard(std::string_view name, std::string_view identityNumber);
  // The handler hears the login data, once; then the dialog closes.
  void DoClose();
  // The dialog closed another way (the back control): a handler still set hears null.
  void OnClosed();

 private:
  void Toast(const std::string& text) const;
  void AnswerStep(const TavPlugin::Data::Json::JObjectPtr& answer);
  RuvoPassLogin::OnLogin Answered();

  Settings settings_;
  Links links_;
  OnLogin onLogin_;
  TavPlugin::Data::Json::JObjectPtr loginData_;
  bool showBindCard_ = false;
  RuvoPassPanel panel_ = RuvoPassPanel::None;
  std::string storedUserName_;
  std::string storedPassword_;
  std::string findPasswordQRCode_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient::Services
