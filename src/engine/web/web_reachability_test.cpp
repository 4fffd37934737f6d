/*
 * Walks the override through unset, set and cleared; the closing reset matters because the
 * override is process-wide and would otherwise reach tests that run later.
 */
#include "engine/web/web_reachability.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WebReachability, DesktopIsReachableUnlessOverridden) {
  EXPECT_EQ(InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(InternetReachability(), NetworkReachability::NotReachable);
  SetReachabilityOverride(std::nullopt);
  EXPECT_EQ(InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace Engine
