/*
 * Checks the name table against expected ids, then the lookup of method names through a fake
 * bridge. The second test tells the two failures apart by their exact text, since both throw the
 * same exception type.
 */
#include "services/native/native_func.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/native/fake_native_bridge.h"

namespace GameClient {
namespace {

TEST(NativeFuncTest, OperationNamesMapToTheirFunctionIds) {
  // The rows touch both sides of the unassigned ids, 6 and 10. The last three must find nothing: a
  // name in the wrong case, the empty name, which would match a blank table row, and a name that
  // is not in the table.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"ins", 0},
                                                                         {"setCallback", 1},
                                                                         {"reportEvent", 2},
                                                                         {"getDeviceInfo", 6},
                                                                         {"init", 10},
                                                                         {"order", 13},
                                                                         {"quit", 16},
                                                                         {"openWebView", 17},
                                                                         {"moreGame", 19},
                                                                         {"initAds", 20},
                                                                         {"showVideoAds", 22},
                                                                         {"hideFloatAds", 29},
                                                                         {"initLeaderboard", 30},
                                                                         {"vibrator", 34},
                                                                         {"localNotification", 36},
                                                                         {"cleanNotification", 37},
                                                                         {"updatePrice", 38},
                                                                         {"home", 39},
                                                                         {"checkSubscription", 40},
                                                                         {"showBoxAds", 41},
                                                                         {"cameraScan", 43},
                                                                         {"getdeviceid", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"fly", std::nullopt}};
  // EXPECT_EQ lets the loop go on after a mismatch, and the streamed name tells which row failed.
  for (const auto& [name, id] : cases)
    EXPECT_EQ(NativeFuncId(name), id) << name;
}

TEST(NativeFuncTest, AsksTheNativeSideForTheMethodName) {
  Testing::FakeNativeBridge bridge;
  // The fake's method name carries the id it was asked for, so "m22" proves that showVideoAds was
  // looked up as 22.
  EXPECT_EQ(GetFunc(bridge, "showVideoAds"), "m22");
  // 16 is the id of "quit": the name passes the table, and the failure comes from the bridge's
  // empty answer.
  bridge.missing = {16};
  try {
    GetFunc(bridge, "quit");
    // Reached only when GetFunc returns normally. Without it a missing exception would let the
    // test pass, because the check of the message sits in the catch block.
    FAIL() << "no exception";
  } catch (const NativeFuncException& error) {
    EXPECT_STREQ(error.what(), "NativeFunc quit not found");
  }
  try {
    // This name already fails at the table, before the bridge is asked, hence the ending "in
    // dict".
    GetFunc(bridge, "teleport");
    FAIL() << "no exception";
  } catch (const NativeFuncException& error) {
    EXPECT_STREQ(error.what(), "NativeFunc teleport not found in dict");
  }
}

}  // namespace
}  // namespace GameClient
