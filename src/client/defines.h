#pragma once
// Defines: fixed constants that several parts of the game share (event names of the native
// side, preference keys, the game-service application id, the coins of a rewarded video).

#include <string_view>

namespace GameClient::Defines {

// The game's application id on the game-service backend (sent as "appId"). An identifier, not a
// secret.
inline constexpr std::string_view VANTOR_CENTER_APPID = "4D4154434850555A5A4C453344303031";
inline constexpr std::string_view VANTOR_SHARE_URL = "";

// Encrypted preference keys.
inline constexpr std::string_view SettingUDID = "UDID";
inline constexpr std::string_view SettingVibration = "SettingVibration";

// Named events of the native side.
inline constexpr std::string_view LogoutEvent = "User.Logout";
inline constexpr std::string_view IAPUpdateEvent = "IAP.Update";
inline constexpr std::string_view IAPResultEvent = "IAP.Result";
inline constexpr std::string_view ConfigUpdateEvent = "Config.Update";

// Share parameters of the native side.
inline constexpr std::string_view ShareAssetsImage = "AssetImage";
inline constexpr std::string_view ShareMacketUrl = "MarketURL";

// Coins a rewarded video grants in the coin, settings, pause and win dialogs.
inline constexpr int VideoCoin = 100;

}  // namespace GameClient::Defines
