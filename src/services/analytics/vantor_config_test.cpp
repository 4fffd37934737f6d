#include "services/analytics/vantor_config.h"

#include <gtest/gtest.h>

#include "services/update/update_test_support.h"

namespace TavPlugin::Update::Testing {
namespace {

// No client here, so the version code reads 0; the patch level is the hot update's.
TEST_F(UpdateTest, ThePackageVersionCarriesThePatchLevelOfTheHotUpdate) {
  const GameClient::VantorConfig identity(GameClient::VantorConfig::ClientSources());
  EXPECT_EQ(identity.PkgVersion(), "0.-1") << "before the update manager's Init";
  Manager().Init(kVersionCode);
  EXPECT_EQ(identity.PkgVersion(), "0.-1") << "a new empty index";

  StartApp();
  Install(3, {{"A", {3, "a"}}});
  Manager().Init(kVersionCode);
  EXPECT_EQ(identity.PkgVersion(), "0.3") << "read anew at every query";
}

}  // namespace
}  // namespace TavPlugin::Update::Testing
