#pragma once
// LoginModule: the player's account, through the publisher's account service (RuvoPassLogin)
// or the native side's login. The account service is used when the client config's UseRuvo is
// on, or once an account name of it is stored on the device (which then switches UseRuvo on):
// Init logs in with the stored account by itself, and when that account has not passed the
// real-name check the account dialog opens on its real-name panel.
//
// The account dialog is a screen, above this layer: it registers itself with
// SetAccountDialog. It saves nothing. Main thread only.

#include <functional>
#include <memory>

#include "client/client_config.h"
#include "client/saved_section_module.h"

namespace GameClient {

class NativeModule;

class LoginModule final : public SavedSectionModule {
 public:
  using OnLogin = std::function<void(const JObjectPtr& loginData)>;
  // Opens the account dialog with the app id, the handler (may be empty) and whether it opens on
  // the real-name panel.
  using AccountDialog = std::function<void(const std::string& appID, OnLogin onLogin, bool showBindCard)>;

  struct Links {
    std::function<ClientConfig*()> config;
    std::function<NativeModule*()> native;
  };

  LoginModule() : SavedSectionModule("") {}
  ~LoginModule() override;
  LoginModule(const LoginModule&) = delete;
  LoginModule& operator=(const LoginModule&) = delete;

  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Destroy() override;

  // With the account service: the account dialog with cb as its handler; else the native login
  // with {"autoVisitor": isAuto}.
  void Login(bool isAuto, OnLogin cb);
  void Logout();
  void OpenUserCenter();

  // Null until a login succeeded (the automatic one, or the native init answer's).
  const JObjectPtr& LoginData() const { return loginData_; }
  void SetLoginData(JObjectPtr data) { loginData_ = std::move(data); }

  static void SetAccountDialog(AccountDialog dialog);
  // For tests: links in place of the client's.
  void SetLinks(Links links) { links_ = std::move(links); }
  static Links DefaultLinks();

 private:
  void OnNativeLogout(const JObjectPtr&) {}
  bool UseRuvo() const;

  Links links_ = DefaultLinks();
  JObjectPtr loginData_;
  // The native init answer's login data comes here while this module is the one registered.
  bool sinkSet_ = false;
  // Cleared when the module goes, so a late automatic login finds nobody.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameClient
