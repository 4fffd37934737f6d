// The game module inside a real client: its events on the client's bus and its "ModGame"
// section of the save file.
#include <gtest/gtest.h>

#include <string>

#include "client/client.h"
#include "client/client_event.h"
#include "client/client_module_factories.h"
#include "client/game_module.h"
#include "client/testing/client_test_world.h"
#include "engine/object/scene_object.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/util/utility.h"

namespace GameClient::Testing {
namespace {

// 2024-03-09 12:00:00 UTC and the end of that day (the tests run with TZ=UTC).
constexpr std::int64_t kNoon = 1709985600;
constexpr std::int64_t kEndOfDay = 1710028799;

class GameModuleInClientTest : public ClientTestWorld {
 protected:
  GameModuleInClientTest() : clock_(kNoon * 1000), scopedClock_(clock_) {
    Engine::SceneObject::Create("Utility")->AddComponent<Utility>();
  }

  // A client with only the event bus and the game module, started up.
  GameModule* StartClient() {
    Client* client = Client::Create(DefaultsOf({ModuleSlot::Event, ModuleSlot::Game}));
    client->Init();
    EXPECT_TRUE(StepUntil([] { return Client::IsInited(); }));
    return client->Game();
  }

  static std::int64_t SavedDayEnd() {
    const auto save = TavPlugin::Data::Json::JObject::OptParse(SaveText());
    return (*save)["ModGame"]->Get("TodayTime235959")->OptLong(-1);
  }

  Engine::FakeClock clock_;
  Engine::ScopedClockSource scopedClock_;
};

TEST_F(GameModuleInClientTest, ANewDayIsAnnouncedOnceAndSavedUnderModGame) {
  GameModule* game = StartClient();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->TodayTime235959(), kEndOfDay);
  int announced = 0;
  GameModule::EventOnTomorrow().Register([&](const ClientEvent&, const EventArgs&) { ++announced; });

  clock_.SetNowUnixSeconds(kEndOfDay + 1);
  runtime_.RunFrames(3, 0.6f);  // the timer utility checks about once a second
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(game->PlayedDate(), 2);
  EXPECT_EQ(SavedDayEnd(), kEndOfDay + 86400);

  // The next run reads the day back and sees no new day.
  Client::Ins()->Destroy();
  runtime_.Step(1.0f / 60.0f);
  game = StartClient();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->TodayTime235959(), kEndOfDay + 86400);
  EXPECT_FALSE(game->IsTomorrow());
}

TEST_F(GameModuleInClientTest, DestroyDropsTheListenersOfGameResetAndGameNext) {
  GameModule* game = StartClient();
  ASSERT_NE(game, nullptr);
  int resets = 0;
  int nexts = 0;
  GameModule::GameReset().Register([&](const ClientEvent&, const EventArgs&) { ++resets; });
  GameModule::GameNext().Register([&](const ClientEvent&, const EventArgs&) { ++nexts; });
  GameModule::GameReset().Trigger();
  GameModule::GameNext().Trigger();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(nexts, 1);

  game->Destroy();
  GameModule::GameReset().Trigger();
  GameModule::GameNext().Trigger();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(nexts, 1);
}

TEST_F(GameModuleInClientTest, TheEventsAreNumberedInTheirOrder) {
  const int first = GameModule::GameReset().ID();
  EXPECT_EQ(GameModule::GameNext().ID(), first + 1);
  EXPECT_EQ(GameModule::EventOnRefreshPropNum().ID(), first + 2);
  EXPECT_EQ(GameModule::EventOnTomorrow().ID(), first + 3);
  EXPECT_EQ(GameModule::ReFreshWallPaperEvent().ID(), first + 4);
}

}  // namespace
}  // namespace GameClient::Testing
