// The client is started by the scene "Menu" whenever that scene loads without one: at the first
// load and after Client::RestartGame.

#include "app/app_bootstrap.h"

#include <gtest/gtest.h>

#include "app/testing/menu_world.h"
#include "client/client.h"
#include "engine/object/handle.h"

namespace App::Testing {
namespace {

using AppBootstrapTest = MenuWorld;

TEST_F(AppBootstrapTest, EveryLoadOfMenuWithoutAClientStartsOneAndARestartGetsANewOne) {
  int starts = 0;
  int readies = 0;
  OnMenuLoadWithoutClient(runtime_, [&] {
    ++starts;
    StartClient([&readies](std::exception_ptr error) {
      EXPECT_FALSE(error);
      ++readies;
    });
  });
  runtime_.RegisterScene("Elsewhere", [](Engine::Scene&) {});

  runtime_.LoadScene("Elsewhere");
  runtime_.Step(kFrame);
  EXPECT_EQ(starts, 0) << "only the menu starts the game";
  runtime_.LoadScene("Menu");
  ASSERT_TRUE(StepUntil([&] { return readies == 1; })) << "the client did not start";
  EXPECT_EQ(starts, 1);
  GameClient::Client* first = GameClient::Client::Ins();
  ASSERT_NE(first, nullptr);
  const Engine::Handle<Engine::SceneObject> firstObject = first->GetSceneObject().GetHandle();

  runtime_.LoadScene("Menu");
  runtime_.Step(kFrame);
  EXPECT_EQ(starts, 1) << "a client is there: none is started";
  EXPECT_EQ(GameClient::Client::Ins(), first);

  first->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return readies == 2; })) << "no client after the restart";
  EXPECT_EQ(starts, 2);
  EXPECT_FALSE(firstObject) << "the old client went with the restart";
  ASSERT_NE(GameClient::Client::Ins(), nullptr);
  EXPECT_TRUE(GameClient::Client::Ins()->Inited());
  EXPECT_EQ(runtime_.ActiveScene().Name(), "Menu");
  EXPECT_NE(GameManager::Ins(), nullptr) << "the menu's board is back";
}

}  // namespace
}  // namespace App::Testing
