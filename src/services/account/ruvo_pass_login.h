#pragma once
// RuvoPassLogin: the client of the publisher's account service (base "AccountApi" of the service
// addresses, its web site "AccountWeb"): form posts for login, registration, the visitor login
// and the real-name check, and the addresses of its pages.
//
// The service answers {"code": 0 on success, "msg", "data"}. A login's data carries the user
// name and password (kept in the encrypted preferences, so the next start logs in by itself: the
// service has no token login), the open id, the session token and whether the account passed the
// real-name check. No password, token or identity number is ever logged; the identity number is
// sent and forgotten.
//
// All static, like the account itself: one per process. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace GameClient::Services {

class RuvoPassLogin {
 public:
  static constexpr std::string_view RUVOPASS_VERSION = "1000000";
  static constexpr std::string_view RUVOPASS_USERNAME = "RuvoPass_Username";
  static constexpr std::string_view RUVOPASS_PASSWORD = "RuvoPass_Password";
  static constexpr std::string_view RUVOPASS_USERAGREE = "RuvoPass_UserAgree";
  static constexpr std::string_view LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  // {"type": "ruvo", "appid", "openid", "token"}, or null after a failure (already toasted).
  using OnLogin = std::function<void(const TavPlugin::Data::Json::JObjectPtr& answer)>;

  // What the client asks of the rest of the game; by default the client config, the native side,
  // the toast and the screens' QR dialog or the system browser.
  struct Links {
    std::function<std::string()> deviceId;
    std::function<bool()> logOn;
    std::function<bool()> tvMode;
    std::function<void(const std::string&)> toast;
    std::function<void()> hideWait;
    std::function<void(const std::string& url)> showQRCode;
    std::function<void(const std::string& url)> openBrowser;
  };
  static void SetLinks(Links links);
  static Links DefaultLinks();

  // The publisher's app id (the client config's RuvoAppID), set before every use.
  static std::string AppID;
  // From the last successful login; for this process only.
  static std::string OpenID;
  static std::string Token;
  static bool isBindCard;

  // The encrypted preferences; empty (false) when absent.
  static std::string Username();
  static void SetUsername(std::string_view value);
  static std::string Password();
  static void SetPassword(std::string_view value);
  static bool UserAgree();
  static void SetUserAgree(bool value);

  static void Login(std::string_view username, std::string_view password, OnLogin cb);
  static void Register(std::string_view username, std::string_view password, OnLogin cb);
  static void QuickLogin(OnLogin cb);
  // cb gets isBindCard afterwards.
  static void BindCard(std::string_view cardName, std::string_view cardID, std::function<void(bool)> cb);
  // Login with the stored name and password; cb(null) at once without them.
  static void AutoLogin(OnLogin cb);

  // --- pages
  static std::string UserAgreementUrl();
  static std::string FindPasswordUrl();
  // The user centre, its data= value the compact JSON {"appid", "device", "openid", "token",
  // "username", "redirect": 0}, percent-encoded.
  static std::string UserCenterUrl();
  // The page as a QR code in TV mode, else in the browser.
  static void ShowPage(const std::string& url);
  static void OpenUserCenter() { ShowPage(UserCenterUrl()); }

  // Forgets the process state and the links (tests).
  static void ResetForTests();
};

}  // namespace GameClient::Services
