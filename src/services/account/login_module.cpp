/*
 * Sends login and the user center to the publisher's account service or to the native side, with
 * UseRuvo in the client config as the switch. Init may turn the switch on, logs in with the stored
 * account and only then reports that it is done. The account dialog is reached through one static
 * holder, filled from outside by SetAccountDialog.
 */
#include "services/account/login_module.h"

#include "client/client.h"
#include "engine/log.h"
#include "services/account/ruvo_pass_login.h"
#include "services/native/native_module.h"
#include "services/native/native_module_host.h"

namespace GameClient {

using Services::RuvoPassLogin;

namespace {

// One holder shared by all modules, built on first use, so a dialog can be set before a module
// exists.
LoginModule::AccountDialog& Dialog() {
  static LoginModule::AccountDialog dialog;
  return dialog;
}

void OpenDialog(const std::string& appID, LoginModule::OnLogin onLogin, bool showBindCard) {
  RuvoPassLogin::AppID = appID;
  // The handler is moved only inside this branch, so the fallback below still has it to call.
  if (Dialog()) {
    Dialog()(appID, std::move(onLogin), showBindCard);
    return;
  }
  // Whoever waits for the login must still hear an answer.
  Engine::Log::Warning("[LoginModule] no account dialog to open");
  if (onLogin) onLogin(nullptr);
}

}  // namespace

void LoginModule::SetAccountDialog(AccountDialog dialog) {
  Dialog() = std::move(dialog);
}

LoginModule::Links LoginModule::DefaultLinks() {
  // The client is looked up at each call, so a module built before the client exists finds it
  // later.
  return {.config = []() -> ClientConfig* {
            return Client::Ins() != nullptr ? &Client::Ins()->Config() : nullptr;
          },
          .native = []() -> NativeModule* {
            return Client::Ins() != nullptr ? Client::Ins()->Native() : nullptr;
          }};
}

bool LoginModule::UseRuvo() const {
  // A true result also proves that links_.config is set and gives a config, which Login and
  // OpenUserCenter rely on when they dereference it unchecked.
  const ClientConfig* config = links_.config ? links_.config() : nullptr;
  return config != nullptr && config->UseRuvo;
}

void LoginModule::Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) {
  // The base gets an empty callback because cb must wait for the automatic login below.
  SavedSectionModule::Init(db, json, [] {});
  if (NativeModule* native = links_.native ? links_.native() : nullptr) {
    native->RegisterEvent("User.Logout",
                          NativeModule::EventHandler::Bind(this, &LoginModule::OnNativeLogout));
  }
  SetLoginDataSink([this](const JObjectPtr& data) { loginData_ = data; });
  sinkSet_ = true;
  ClientConfig* config = links_.config ? links_.config() : nullptr;
  if (config != nullptr && !config->UseRuvo && !RuvoPassLogin::Username().empty()) config->UseRuvo = true;
  if (config == nullptr || !config->UseRuvo) {
    if (cb) cb();
    return;
  }
  RuvoPassLogin::AppID = config->RuvoAppID;
  RuvoPassLogin::AutoLogin(
      [this, alive = alive_, appID = config->RuvoAppID, cb = std::move(cb)](const JObjectPtr& answer) {
        if (!*alive) return;
        loginData_ = answer;
        if (cb) cb();
        // Comes after cb, so the start is reported before the dialog opens. It needs no handler,
        // as the login data is already stored; a failed login (null) opens nothing.
        if (loginData_ != nullptr && !RuvoPassLogin::isBindCard) OpenDialog(appID, nullptr, true);
      });
}

LoginModule::~LoginModule() {
  Destroy();
}

void LoginModule::Destroy() {
  *alive_ = false;
  // The sink captures this, so it must not outlive the module. The flag keeps a second Destroy,
  // such as the destructor's, from clearing a sink set since by another module.
  if (sinkSet_) SetLoginDataSink({});
  sinkSet_ = false;
}

void LoginModule::Login(bool isAuto, OnLogin cb) {
  if (UseRuvo()) {
    OpenDialog(links_.config()->RuvoAppID, std::move(cb), false);
    return;
  }
  NativeModule* native = links_.native ? links_.native() : nullptr;
  if (native == nullptr) {
    if (cb) cb(nullptr);
    return;
  }
  auto ext = TavPlugin::Data::Json::MakeToken<TavPlugin::Data::Json::JObject>();
  ext->Set("autoVisitor", isAuto);
  native->Login(ext, std::move(cb));
}

void LoginModule::Logout() {
  if (NativeModule* native = links_.native ? links_.native() : nullptr) native->Logout();
}

void LoginModule::OpenUserCenter() {
  if (UseRuvo()) {
    RuvoPassLogin::AppID = links_.config()->RuvoAppID;
    RuvoPassLogin::OpenUserCenter();
    return;
  }
  if (NativeModule* native = links_.native ? links_.native() : nullptr) native->OpenUserCenter();
}

}  // namespace GameClient
