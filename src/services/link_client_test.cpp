#include "services/link_client.h"

#include <gtest/gtest.h>

#include <string>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/defines.h"
#include "client/testing/client_test_world.h"
#include "engine/testing/temporary_folder.h"
#include "platform/native_bridge_locator.h"
#include "services/analytics/game_service_link.h"
#include "services/client_modules.h"
#include "services/native/native_module.h"
#include "services/service_addresses.h"
#include "services/vantor/vantor_center.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::VantorCenter::VantorCenter;

// The installed client on the desktop native side, linked as the app links it; the game-service
// client keeps its files in a folder of its own and has no backend.
class LinkedClientTest : public ClientTestWorld {
 protected:
  LinkedClientTest() : saved_(ClientModuleFactories::Installed()) {
    Platform::SetNativeBridge(nullptr);
    VantorCenter::ResetForTests(vantorFolder_.Path().string() + "/");
    Services::ServiceAddresses::SetForTests(Services::Service::GameService, std::nullopt);
  }
  ~LinkedClientTest() override {
    GameServiceLink::Set({});
    VantorCenter::ResetForTests();
    Services::ServiceAddresses::ResetForTests();
    ClientModuleFactories::Installed() = saved_;
  }

  ClientModuleFactories saved_;
  Engine::Testing::TemporaryFolder vantorFolder_{"linked_client_vantor"};
};

TEST_F(LinkedClientTest, TheStatisticsModuleStartsTheGameServiceWithThisGamesIdentity) {
  Services::InstallClientModules();
  Client* client = Client::Create();
  bool finished = false;
  client->Init([&finished](std::exception_ptr) { finished = true; });
  Services::LinkClient(*client);
  ASSERT_TRUE(StepUntil([&] { return finished; }, 30));

  const auto& config = VantorCenter::AppConfig();
  ASSERT_TRUE(config) << "the game-service client was not started";
  const std::string deviceId = client->Native()->GetDeviceID();
  EXPECT_EQ(config->AppID, Defines::VANTOR_CENTER_APPID);
  EXPECT_EQ(config->UDID, deviceId);
  EXPECT_EQ(config->PkgType, client->Native()->GetPkgType());
  EXPECT_EQ(config->PkgVersion, std::to_string(client->Config().VersionCode) + ".-1");
  ASSERT_TRUE(VantorCenter::CurUid());
  EXPECT_EQ(*VantorCenter::CurUid(), deviceId) << "the account is this device, named \"none\"";
}

}  // namespace
}  // namespace GameClient::Testing
