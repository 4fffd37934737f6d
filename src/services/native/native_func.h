#pragma once
// The native operations by function id, and the lookup of the method name the native side gives
// for one. The ids are the contract with the native side; the method names are its own.
//
//    0 ins            10 init            20 initAds          30 initLeaderboard  40 checkSubscription
//    1 setCallback    11 login           21 isVideoAdsReady  31 showLeaderboard  41 showBoxAds
//    2 reportEvent    12 logout          22 showVideoAds     32 reportLeaderboard 42 hideBoxAds
//    3 getChannelName 13 order           23 showInterAds     33 share            43 cameraScan
//    4 getPkgType     14 restore         24 showBannerAds    34 vibrator
//    5 getDeviceID    15 openUserCenter  25 hideBannerAds    35 connectSNS
//    6 getDeviceInfo  16 quit            26 showNativeAds    36 localNotification
//                     17 openWebView     27 hideNativeAds    37 cleanNotification
//                     18 review          28 showFloatAds     38 updatePrice
//                     19 moreGame        29 hideFloatAds     39 home
// Ids 7 to 9 are not assigned.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/native_bridge.h"

namespace GameClient {

// An operation the native side cannot run: its name is not in the table, or the native side
// gives no method for its id.
class NativeFuncException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The function id of an operation name; empty for a name the table lacks.
std::optional<int> NativeFuncId(std::string_view name);

// The method name behind an operation, asked anew of the bridge's "getFunc" at every call.
// Throws NativeFuncException "NativeFunc <name> not found in dict" for a name the table lacks and
// "NativeFunc <name> not found" when the native side answers with an empty name.
std::string GetFunc(const Platform::NativeBridge& bridge, std::string_view name);

}  // namespace GameClient
