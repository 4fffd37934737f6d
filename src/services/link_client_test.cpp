#include "services/link_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/defines.h"
#include "client/testing/client_test_world.h"
#include "engine/engine_services.h"
#include "engine/testing/temporary_folder.h"
#include "platform/native_bridge_locator.h"
#include "services/analytics/game_service_link.h"
#include "services/client_modules.h"
#include "services/native/native_module.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"
#include "services/vantor/vantor_center.h"

namespace GameClient::Testing {
namespace {

using TavPlugin::VantorCenter::VantorCenter;

// The installed client on the desktop native side, linked as the app links it; the game-service
// client keeps its files in a folder of its own and has no backend.
class LinkedClientTest : public ClientTestWorld {
 protected:
  // The factories are copied before a test calls InstallClientModules, so the destructor can
  // restore them for later tests.
  LinkedClientTest() : saved_(ClientModuleFactories::Installed()) {
    Platform::SetNativeBridge(nullptr);
    VantorCenter::ResetForTests(vantorFolder_.Path().string() + "/");
    // No address means no backend; a test that wants one sets its own afterwards.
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
  // The factories have to be installed before Create, which makes the modules from them.
  Services::InstallClientModules();
  Client* client = Client::Create();
  bool finished = false;
  // Linking right after Init is early enough, because the statistics module's own Init runs in a
  // later step.
  client->Init([&finished](std::exception_ptr) { finished = true; });
  Services::LinkClient(*client);
  ASSERT_TRUE(StepUntil([&] { return finished; }, 30));

  const auto& config = VantorCenter::AppConfig();
  ASSERT_TRUE(config) << "the game-service client was not started";
  const std::string deviceId = client->Native()->GetDeviceID();
  EXPECT_EQ(config->AppID, Defines::VANTOR_CENTER_APPID);
  EXPECT_EQ(config->UDID, deviceId);
  EXPECT_EQ(config->PkgType, client->Native()->GetPkgType());
  // With a VersionCode of 12 the expected text is "12.-1".
  EXPECT_EQ(config->PkgVersion, std::to_string(client->Config().VersionCode) + ".-1");
  ASSERT_TRUE(VantorCenter::CurUid());
  EXPECT_EQ(*VantorCenter::CurUid(), deviceId) << "the account is this device, named \"none\"";
}

TEST_F(LinkedClientTest, TheFirstUploadBringsTheServerTheLoginOfThisDevice) {
  Services::Testing::StandIn server;
  ASSERT_TRUE(server.Start()) << server.Problem();
  Services::ServiceAddresses::SetForTests(Services::Service::GameService, server.BaseUrl());
  Engine::EngineServices services(runtime_);
  Services::InstallClientModules();
  Client* client = Client::Create();
  client->Init({});
  Services::LinkClient(*client);

  const auto loggedIn = [&server](const std::string& uid) {
    const auto state = server.State();
    // No state yet counts as not logged in, and the loop below asks again.
    if (!state) return false;
    for (const auto& record : (*state)["received"]->OptArray()->Items()) {
      // Both the type and the uid must match, so another kind of record or another device's login
      // does not end the wait.
      if ((*record)["type"]->OptString() == "login" && (*record)["uid"]->OptString() == uid) return true;
    }
    return false;
  };
  // Uploads need real time for their answers; the deadline is generous.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // IsInited is tested first, so the device id is not asked for until the client is ready.
  while (!(Client::IsInited() && loggedIn(client->Native()->GetDeviceID()))) {
    // A failed ASSERT returns from the test, which is what ends the loop when no login arrives.
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no login record arrived";
    // Game time moves on by 0.1 per pass while the short sleep gives the network real time to
    // answer.
    runtime_.Step(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace
}  // namespace GameClient::Testing
