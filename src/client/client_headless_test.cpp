#include <gtest/gtest.h>

#include <string>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_module_factories.h"
#include "client/event_module.h"
#include "client/game_module.h"
#include "client/testing/client_test_world.h"
#include "client/testing/item_tables.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "foundation/json/j_object.h"
#include "foundation/util/utility.h"

namespace GameClient::Testing {
namespace {

// The client's own modules as the game makes them, with recorders standing in for the five
// modules of the services layer.
class ClientHeadlessTest : public ClientTestWorld {
 protected:
  ClientModuleFactories Factories() {
    ClientModuleFactories factories = ClientModuleFactories::Defaults();
    ClientModuleFactories recorders = services_.Factories();
    for (const ModuleSlot slot :
         {ModuleSlot::Native, ModuleSlot::Ads, ModuleSlot::Analytcs, ModuleSlot::Login, ModuleSlot::IAP}) {
      factories.Set(slot, recorders.Get(slot));
    }
    return factories;
  }

  RecorderSet services_;
};

TEST_F(ClientHeadlessTest, TheFifteenModulesStartThroughTheFrameLoopAndSave) {
  Utility* utility = Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
  WriteResource("Data.txt", DataWith(std::string(kItemTable) + ", " + std::string(kWallPaperTable)));
  WriteSave(R"({"ModBag": {"1": {"ID": 1, "Amount": 250}}, "ModGame": {"TodayTime235959": 1}})");
  Engine::LogCapture log;
  bool finished = false;
  Client* client = Client::Create(Factories());
  client->Init([&](std::exception_ptr error) {
    finished = true;
    EXPECT_FALSE(error);
  });
  ASSERT_TRUE(StepUntil([&] { return finished; }));

  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(client->Modules().size(), kModuleSlotCount);
  EXPECT_EQ(services_.Lines("Init "), (std::vector<std::string>{"NativeModule", "AdsModule", "AnalytcsModule",
                                                                "LoginModule", "IAPModule"}));
  ASSERT_NE(client->Game(), nullptr);
  EXPECT_EQ(&client->Game()->GetSceneObject(), &client->GetSceneObject());
  EXPECT_EQ(client->ModuleIn(ModuleSlot::Game), client->Game());
  EXPECT_NE(client->Event(), nullptr);
  EXPECT_NE(client->Bag(), nullptr);
  EXPECT_NE(client->Player(), nullptr);
  EXPECT_EQ(client->Native(), nullptr);  // a stand-in holds the slot
  EXPECT_EQ(client->Game()->MaxLevel(), 1);
  EXPECT_TRUE(log.Contains("[客户端]初始化完成"));

  ASSERT_TRUE(client->SaveData());
  const auto saved = TavPlugin::Data::Json::JObject::Parse(SaveText());
  EXPECT_EQ(saved->Keys(),
            (std::vector<std::string>{"ModGame", "ModDailySign", "ModLuckyTurn", "ModBag", "ModWallPaper"}));
  // Never signed in, never spun.
  EXPECT_EQ((*saved)["ModDailySign"]->ToString(), R"({"LastSignTime":0,"DayNum":0})");
  EXPECT_EQ((*saved)["ModLuckyTurn"]->ToString(),
            R"({"TodayTurnTimes":0,"LastTurnTime":0,"UpgradeTimes":1.0})");
  // The coins as saved; the props from the counters of older versions, which a fresh folder
  // has at their defaults.
  EXPECT_EQ(
      (*saved)["ModBag"]->ToString(),
      R"({"1":{"ID":1,"Amount":250},"2":{"ID":2,"Amount":5},"3":{"ID":3,"Amount":5},"4":{"ID":4,"Amount":5}})");

  // Pause and resume reach the notification module once initialised.
  runtime_.Pause(true);
  runtime_.Pause(false);

  // The timer utility waits for the client and stops again when it is gone.
  EXPECT_GT(utility->UpdateTimerCount(), 0u);
  Engine::DestroyImmediate(&client->GetSceneObject());
  EXPECT_EQ(utility->UpdateTimerCount(), 0u);
  EXPECT_EQ(Client::Ins(), nullptr);
}

}  // namespace
}  // namespace GameClient::Testing
