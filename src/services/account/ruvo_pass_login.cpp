#include "services/account/ruvo_pass_login.h"

#include "client/client.h"
#include "client/client_ui.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/web/web_form.h"
#include "engine/web/web_url.h"
#include "foundation/http/http_manager.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"
#include "services/native/native_module.h"
#include "services/native/native_module_host.h"
#include "services/service_addresses.h"

namespace GameClient::Services {

using namespace TavPlugin::Data::Json;
using TavLocalization::LocalizedUtil;
using TavPlugin::PlayerPrefsAES;

std::string RuvoPassLogin::AppID;
std::string RuvoPassLogin::OpenID;
std::string RuvoPassLogin::Token;
bool RuvoPassLogin::isBindCard = false;

namespace {

RuvoPassLogin::Links& CurrentLinks() {
  static RuvoPassLogin::Links links = RuvoPassLogin::DefaultLinks();
  return links;
}

bool LogOn() {
  return CurrentLinks().logOn && CurrentLinks().logOn();
}
std::string DeviceId() {
  return CurrentLinks().deviceId ? CurrentLinks().deviceId() : std::string();
}
void Toast(const std::string& text) {
  if (CurrentLinks().toast) CurrentLinks().toast(text);
}

using OnReply = std::function<void(const std::optional<std::string>& error, const std::string& text)>;

// A form post to the account service; without a usable address it fails at once as a transport
// error does.
void Post(std::string_view path, const Engine::WebForm& form, OnReply onReply) {
  const ServiceAddress& address = ServiceAddresses::Of(Service::AccountApi);
  if (!address.Usable()) {
    onReply(address.problem, {});
    return;
  }
  TavPlugin::Http::HttpManager::SimplePost(
      address.base + std::string(path), form,
      [onReply = std::move(onReply)](const std::optional<std::string>& error, Engine::WebRequest& www) {
        onReply(error, error ? std::string() : www.Text());
      });
}

// The answer rule shared by the logins and the registration. The reply text is never logged: it
// holds the password and the token.
void RequestCallback(const std::optional<std::string>& error, const std::string& text,
                     const RuvoPassLogin::OnLogin& cb) {
  if (error) {
    if (LogOn()) Engine::Log::Info("[RuvoPass] RequestCallback: {}", *error);
    Toast(LocalizedUtil::T("GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK_1"));
    if (cb) cb(nullptr);
    return;
  }
  const JObjectPtr reply = JObject::OptParse(text);
  if (reply->Item("code")->OptInt(-1) != 0) {
    const JToken* msg = reply->Find("msg");
    Toast(msg != nullptr && !msg->IsNone() && !msg->IsNull()
              ? msg->OptString()
              : LocalizedUtil::T("GAMECLIENT_RUVOPASSLOGIN_REQUESTCALLBACK"));
    if (cb) cb(nullptr);
    return;
  }
  const JObjectPtr data = reply->Item("data")->OptObject(MakeToken<JObject>());
  if (data->Contains("username")) RuvoPassLogin::SetUsername(data->Item("username")->OptString());
  if (data->Contains("password")) RuvoPassLogin::SetPassword(data->Item("password")->OptString());
  RuvoPassLogin::OpenID = data->Item("open_id")->OptString();
  RuvoPassLogin::Token = data->Item("token")->OptString();
  RuvoPassLogin::isBindCard = data->Item("id_card")->OptBool(false);
  auto answer = MakeToken<JObject>();
  answer->Set("type", "ruvo");
  answer->Set("appid", RuvoPassLogin::AppID);
  answer->Set("openid", RuvoPassLogin::OpenID);
  answer->Set("token", RuvoPassLogin::Token);
  if (cb) cb(answer);
}

void Account(std::string_view path, std::string_view what, std::string_view username,
             std::string_view password, RuvoPassLogin::OnLogin cb) {
  const std::string device = DeviceId();
  if (LogOn()) {
    Engine::Log::Info("[RuvoPass] {}: AppID={} Device={} Version={} Username={}", what, RuvoPassLogin::AppID,
                      device, RuvoPassLogin::RUVOPASS_VERSION, username);
  }
  Engine::WebForm form;
  form.AddField("username", std::string(username));
  form.AddField("pwd", std::string(password));
  form.AddField("appid", RuvoPassLogin::AppID);
  form.AddField("device", device);
  form.AddField("version", std::string(RuvoPassLogin::RUVOPASS_VERSION));
  Post(path, form, [cb = std::move(cb)](const std::optional<std::string>& error, const std::string& text) {
    RequestCallback(error, text, cb);
  });
}

std::string PageBase(Service service) {
  return ServiceAddresses::Of(service).base;
}

}  // namespace

void RuvoPassLogin::SetLinks(Links links) {
  CurrentLinks() = std::move(links);
}

RuvoPassLogin::Links RuvoPassLogin::DefaultLinks() {
  Links links;
  links.deviceId = [] {
    const Client* client = Client::Ins();
    return client != nullptr && client->Native() != nullptr ? client->Native()->GetDeviceID() : std::string();
  };
  links.logOn = [] {
    const Client* client = Client::Ins();
    return client != nullptr && client->Config().Log;
  };
  links.tvMode = [] {
    const Client* client = Client::Ins();
    return client != nullptr && client->Config().TVMode;
  };
  links.toast = [](const std::string& text) { ClientUi::Tip(text); };
  links.hideWait = [] { ClientUi::HideWait(); };
  // The native module's host already knows the screens' QR dialog (or logs its absence).
  links.showQRCode = [](const std::string& url) {
    GameClient::DefaultNativeModuleHost().showUrlAsQRCode(url);
  };
  links.openBrowser = [](const std::string& url) { Engine::Application::OpenURL(url); };
  return links;
}

std::string RuvoPassLogin::Username() {
  return PlayerPrefsAES::GetString(RUVOPASS_USERNAME);
}
void RuvoPassLogin::SetUsername(std::string_view value) {
  PlayerPrefsAES::SetString(RUVOPASS_USERNAME, value);
}
std::string RuvoPassLogin::Password() {
  return PlayerPrefsAES::GetString(RUVOPASS_PASSWORD);
}
void RuvoPassLogin::SetPassword(std::string_view value) {
  PlayerPrefsAES::SetString(RUVOPASS_PASSWORD, value);
}
bool RuvoPassLogin::UserAgree() {
  return PlayerPrefsAES::GetBool(RUVOPASS_USERAGREE, false);
}
void RuvoPassLogin::SetUserAgree(bool value) {
  PlayerPrefsAES::SetBool(RUVOPASS_USERAGREE, value);
}

void RuvoPassLogin::Login(std::string_view username, std::string_view password, OnLogin cb) {
  Account("/ucenter/user/login_with_username", "Login", username, password, std::move(cb));
}

void RuvoPassLogin::Register(std::string_view username, std::string_view password, OnLogin cb) {
  Account("/ucenter/user/register_with_username", "Register", username, password, std::move(cb));
}

void RuvoPassLogin::QuickLogin(OnLogin cb) {
  const std::string device = DeviceId();
  if (LogOn()) {
    Engine::Log::Info("[RuvoPass] QuickLogin: AppID={} Device={} Version={}", AppID, device,
                      RUVOPASS_VERSION);
  }
  Engine::WebForm form;
  form.AddField("appid", AppID);
  form.AddField("device", device);
  form.AddField("version", std::string(RUVOPASS_VERSION));
  Post("/ucenter/user/login_with_visitor", form,
       [cb = std::move(cb)](const std::optional<std::string>& error, const std::string& text) {
         RequestCallback(error, text, cb);
       });
}

void RuvoPassLogin::BindCard(std::string_view cardName, std::string_view cardID,
                             std::function<void(bool)> cb) {
  Engine::WebForm form;
  form.AddField("cardname", std::string(cardName));
  form.AddField("cardid", std::string(cardID));
  form.AddField("token", Token);
  Post("/ucenter/user/bind_card", form,
       [cb = std::move(cb)](const std::optional<std::string>& error, const std::string& text) {
         if (CurrentLinks().hideWait) CurrentLinks().hideWait();
         isBindCard = false;
         if (error) {
           if (LogOn()) Engine::Log::Info("[RuvoPass] BindCard Error: {}", *error);
           Toast(*error);
         } else {
           const JObjectPtr reply = JObject::OptParse(text);
           isBindCard = reply->Item("code")->OptInt(-1) == 0;
           if (!isBindCard) Toast(reply->Item("msg")->OptString("实名认证失败"));
         }
         if (cb) cb(isBindCard);
       });
}

void RuvoPassLogin::AutoLogin(OnLogin cb) {
  const std::string username = Username();
  const std::string password = Password();
  if (username.empty() || password.empty()) {
    if (cb) cb(nullptr);
    return;
  }
  Login(username, password, std::move(cb));
}

std::string RuvoPassLogin::UserAgreementUrl() {
  return PageBase(Service::AccountApi) + "/ucenter/user/license.html";
}

std::string RuvoPassLogin::FindPasswordUrl() {
  return PageBase(Service::AccountApi) + "/ucenter/user/reset_password.html";
}

std::string RuvoPassLogin::UserCenterUrl() {
  auto data = MakeToken<JObject>();
  data->Set("appid", AppID);
  data->Set("device", DeviceId());
  data->Set("openid", OpenID);
  data->Set("token", Token);
  data->Set("username", Username());
  data->Set("redirect", 0);
  // The token and the name may hold "&", "#" or "+": unescaped they would end or change the value.
  return PageBase(Service::AccountWeb) + "/user/my.html?data=" + Engine::EscapeUrl(data->ToString());
}

void RuvoPassLogin::ShowPage(const std::string& url) {
  const Links& links = CurrentLinks();
  if (links.tvMode && links.tvMode()) {
    if (links.showQRCode) links.showQRCode(url);
  } else if (links.openBrowser) {
    links.openBrowser(url);
  }
}

void RuvoPassLogin::ResetForTests() {
  AppID.clear();
  OpenID.clear();
  Token.clear();
  isBindCard = false;
  CurrentLinks() = DefaultLinks();
}

}  // namespace GameClient::Services
