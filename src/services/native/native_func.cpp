/*
 * Turns an operation name into its function id with a fixed table, then asks the bridge for the
 * method name behind that id. A name must pass the table before the bridge is asked, and the two
 * ways to fail differ in their message.
 */
#include "services/native/native_func.h"

#include <array>
#include <utility>

namespace GameClient {
namespace {

// The size must match the rows. With a larger number the spare entries would hold an empty name
// and id 0, and NativeFuncId("") would return 0 instead of nothing.
constexpr std::array<std::pair<std::string_view, int>, 41> kFuncIds = {{
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"checkSubscription", 40},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
}};

}  // namespace

std::optional<int> NativeFuncId(std::string_view name) {
  for (const auto& [funcName, id] : kFuncIds) {
    // The match is exact and case-sensitive: "getDeviceID" gives 5, "getdeviceid" gives nothing.
    if (funcName == name) return id;
  }
  return std::nullopt;
}

std::string GetFunc(const Platform::NativeBridge& bridge, std::string_view name) {
  const std::optional<int> id = NativeFuncId(name);
  if (!id) throw NativeFuncException("NativeFunc " + std::string(name) + " not found in dict");
  std::string method = bridge.getFunc(*id);
  if (method.empty()) throw NativeFuncException("NativeFunc " + std::string(name) + " not found");
  return method;
}

}  // namespace GameClient
