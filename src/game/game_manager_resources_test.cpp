// The board's templates and layouts come through the loader that prefers hot update's copies.

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"
#include "foundation/resources/res_manager.h"
#include "game/game_manager.h"
#include "game/spawn_space.h"
#include "game/testing/board_test_world.h"

namespace Game::Testing {
namespace {

using TavPlugin::Res::ResManager;

// A download folder of the test's own.
class GameManagerResourcesTest : public BoardTestWorld {
 protected:
  GameManagerResourcesTest() { Engine::Application::SetPersistentDataPath(persistent_.Path()); }
  ~GameManagerResourcesTest() override { Engine::Application::SetPersistentDataPath({}); }

  static void Download(const std::string& name, std::string_view contents) {
    ResManager* manager = ResManager::Ins();  // made with the folder when there is none yet
    manager->ReadDownloadDir();
    Engine::Testing::WriteRawFile(ResManager::FullDownloadDir() / name, contents);
    manager->ReadDownloadDir();
  }

  Engine::Testing::TemporaryFolder persistent_{"game-downloads"};
};

TEST_F(GameManagerResourcesTest, HotUpdatedTemplatesAndLayoutsReplaceTheBuiltInOnes) {
  // The layout's copy has one space where the built-in one has two; the apple's copy a child
  // that tells it apart.
  Download("SpawnSpaces_!_SpawnSpace_Test", R"({"template": {"name": "SpawnSpace_Test", "children": [
    {"name": "Only", "transform": {"position": [0, 0, 2]},
     "components": [{"class": "SpawnSpace", "fields": {"Weights": 1}}]}]}})");
  Download("MatchObjects_!_Apple", R"({"template": {"name": "Apple", "layer": 8, "components": [
    {"class": "Rigidbody"}, {"class": "BoxCollider", "fields": {"size": [0.8, 0.8, 0.8]}}],
    "children": [{"name": "Patched"}]}})");
  SetLevel({MatchType::Apple, MatchType::Blueberry});
  LoadAndSettle();

  ASSERT_EQ(root_->LiveSpawnSpaces().size(), 1u);
  EXPECT_EQ(root_->LiveSpawnSpaces()[0]->GetSceneObject().Name(), "Only");
  ASSERT_EQ(OfKind(MatchType::Apple).size(), 3u);
  for (const MatchObject* apple : OfKind(MatchType::Apple))
    EXPECT_NE(apple->GetSceneObject().Find("Patched"), nullptr);
  for (const MatchObject* blueberry : OfKind(MatchType::Blueberry))
    EXPECT_EQ(blueberry->GetSceneObject().Find("Patched"), nullptr) << "no copy: the built-in template";
}

TEST_F(GameManagerResourcesTest, AMissingTemplateIsLoggedByItsKindsName) {
  // A copy that is no template shadows the built-in one, as a broken patch must.
  Download("MatchObjects_!_Apple", "{}");
  Engine::LogCapture log;
  EXPECT_EQ(manager_->SpawnMatchObject(MatchType::Apple, true), nullptr);
  bool found = false;
  for (const Engine::LogLine& line : log.Lines())
    found = found || line.text == "Apple Prefab not found.";
  EXPECT_TRUE(found) << "the line names the kind, as \"Apple Prefab not found.\"";
}

}  // namespace
}  // namespace Game::Testing
