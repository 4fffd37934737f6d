/*
 * Starts a client on recorder modules, fills the world with a scene object, its child and an
 * object kept across loads, then restarts the game. One frame later all of them must be gone and
 * only the freshly loaded menu may remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/client.h"
#include "client/testing/client_test_world.h"
#include "engine/object/scene_object.h"

namespace GameClient::Testing {
namespace {

using ClientRestartTest = ClientTestWorld;

TEST_F(ClientRestartTest, RestartGameDestroysEveryRootAndTheClientThenLoadsMenu) {
  int menuLoads = 0;
  runtime_.RegisterScene("Menu", [&menuLoads](Engine::Scene&) {
    ++menuLoads;
    Engine::SceneObject::Create("MenuRoot");
  });
  RecorderSet recorders;
  Client* client = Client::Create(recorders.Factories());
  bool ready = false;
  client->Init([&ready](std::exception_ptr) { ready = true; });
  ASSERT_TRUE(StepUntil([&ready] { return ready; }));
  ASSERT_TRUE(client->Inited());

  // A board in the active scene, with a child, and an object kept across scene loads.
  Engine::SceneObject* board = Engine::SceneObject::Create("Board");
  Engine::SceneObject::Create("Tile")->SetParent(board);
  Engine::SceneObject* kept = Engine::SceneObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  // Handles test false once their object is destroyed, while plain pointers would dangle after the
  // restart.
  const std::vector<Engine::Handle<Engine::SceneObject>> gone = {
      board->GetHandle(), board->Find("Tile")->GetHandle(), kept->GetHandle(),
      client->GetSceneObject().GetHandle()};
  // Drops the start-up's lines, so the journal holds just what the restart causes.
  recorders.journal->clear();

  client->RestartGame();
  // The outcome is checked after one whole frame, not straight after the call.
  runtime_.Step(1.0f / 60.0f);

  for (const Engine::Handle<Engine::SceneObject>& object : gone)
    EXPECT_FALSE(object);
  EXPECT_EQ(Client::Ins(), nullptr);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_EQ(recorders.Lines("Destroy "), AllSlotNames()) << "every module was told";
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(runtime_.ActiveScene().Name(), "Menu");
  std::vector<std::string> roots;
  for (const Engine::SceneObject* root : runtime_.AllRootObjects())
    roots.push_back(root->Name());
  // Kept was marked to survive scene loads, so its absence shows that the restart destroys such
  // objects too.
  EXPECT_EQ(roots, std::vector<std::string>{"MenuRoot"});
}

}  // namespace
}  // namespace GameClient::Testing
