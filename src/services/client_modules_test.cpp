/*
 * Starts a whole client from the installed factories and checks that the service modules sit in
 * their slots. The fixture saves the shared factory set and puts it back afterwards, because
 * InstallClientModules changes global state that other tests in the process also see.
 */
#include "services/client_modules.h"

#include <gtest/gtest.h>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/testing/client_test_world.h"
#include "platform/native_bridge_locator.h"
#include "services/account/login_module.h"
#include "services/ads/ads_module.h"
#include "services/analytics/analytcs_module.h"
#include "services/iap/iap_module.h"
#include "services/native/native_module.h"

namespace GameClient::Testing {
namespace {

class InstalledClientTest : public ClientTestWorld {
 protected:
  // The copy is taken before the test body installs anything, and the bridge is cleared so that
  // one set by another test is not used here.
  InstalledClientTest() : saved_(ClientModuleFactories::Installed()) { Platform::SetNativeBridge(nullptr); }
  ~InstalledClientTest() override { ClientModuleFactories::Installed() = saved_; }

  ClientModuleFactories saved_;
};

TEST_F(InstalledClientTest, StartsAllFifteenModulesWithTheDesktopNativeSide) {
  Services::InstallClientModules();
  bool finished = false;
  std::exception_ptr error;
  Client* client = Client::Create();
  client->Init([&](std::exception_ptr failure) {
    finished = true;
    error = failure;
  });
  // The native side's init answer arrives a frame after it is asked for.
  ASSERT_TRUE(StepUntil([&] { return finished; }, 30));

  EXPECT_FALSE(error);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(client->Modules().size(), kModuleSlotCount);
  EXPECT_NE(client->Native(), nullptr);
  EXPECT_NE(client->Ads(), nullptr);
  EXPECT_NE(client->Analytcs(), nullptr);
  EXPECT_NE(client->Login(), nullptr);
  EXPECT_NE(client->IAP(), nullptr);
  // The typed getter and the slot must lead to the same object, not to two native modules.
  EXPECT_EQ(client->ModuleIn(ModuleSlot::Native), client->Native());
  EXPECT_TRUE(client->SaveData());
}

}  // namespace
}  // namespace GameClient::Testing
