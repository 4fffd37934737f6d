/*
 * Exercises scene loading through the Runtime: replacing roots, keeping persistent objects,
 * choosing who builds a name, and refusing bad requests. A test asks for a scene with LoadScene
 * and then calls Step, because the old objects live until the end of the frame. Builders, the
 * pluggable loader and scene sources each create an object with a telling name, so the root found
 * afterwards shows which of them answered.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Counts destructions in an int owned by the test, which can still be read once the component is
// gone.
class Marker : public Behaviour {
 public:
  explicit Marker(int* destroyed) : destroyed_(destroyed) {}

 protected:
  void OnDestroy() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(SceneTest, LoadingASceneReplacesItsRootsKeepsPersistentOnesAndTellsListeners) {
  Runtime runtime;
  int destroyed = 0;
  runtime.RegisterScene("Menu", [](Scene&) { SceneObject::Create("ModMenu"); });
  std::vector<std::string> loaded;
  // Collects names, so both the number of notifications and the scene they were for can be
  // checked.
  runtime.AddSceneLoadedListener([&](Scene& scene) { loaded.push_back(scene.Name()); });

  SceneObject* client = SceneObject::Create("Client");
  client->AddComponent<Marker>(&destroyed);
  // Moves the object out of the active scene, so the load below leaves it alone.
  DontDestroyOnLoad(client);
  SceneObject* board = SceneObject::Create("Board");
  board->AddComponent<Marker>(&destroyed);
  SceneObject::Create("Tile")->SetParent(board);
  // Handles rather than raw pointers: after the step board points to a destroyed object, while its
  // handle simply tests false.
  const Handle<SceneObject> clientHandle = client->GetHandle();
  const Handle<SceneObject> boardHandle = board->GetHandle();

  runtime.LoadScene("Menu");
  EXPECT_TRUE(boardHandle);  // not before the end of the frame
  runtime.Step(0.1f);

  EXPECT_FALSE(boardHandle);
  // Both marked objects share the counter; 1 means that "Board" was destroyed and "Client" was
  // not.
  EXPECT_EQ(destroyed, 1);
  ASSERT_TRUE(clientHandle);
  EXPECT_EQ(client->GetScene(), &runtime.PersistentScene());
  EXPECT_EQ(runtime.ActiveScene().Name(), "Menu");
  ASSERT_EQ(runtime.ActiveScene().RootCount(), 1);
  EXPECT_EQ(runtime.ActiveScene().RootObjects()[0]->Name(), "ModMenu");
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
  // Counts across both scenes: "ModMenu" in the active one and "Client" in the persistent one.
  EXPECT_EQ(runtime.AllRootObjects().size(), 2u);
}

TEST(SceneTest, ThePluggableLoaderBuildsNamesWithoutABuilderAndReportsFailure) {
  Runtime runtime;
  LogCapture log;
  // Only "Level" succeeds. No check for existing names is passed along, so "Missing" gets as far
  // as the loader and fails there.
  runtime.SetSceneLoader([](std::string_view name, Scene&) {
    if (name != "Level") return false;
    SceneObject::Create("GameRoot");
    return true;
  });
  int events = 0;
  runtime.AddSceneLoadedListener([&](Scene&) { ++events; });

  runtime.LoadScene("Level");
  runtime.Step(0.1f);
  EXPECT_EQ(runtime.ActiveScene().RootCount(), 1);
  runtime.LoadScene("Missing");
  runtime.Step(0.1f);
  // The failed load still replaced the scene: the root of "Level" is gone and nothing took its
  // place.
  EXPECT_EQ(runtime.ActiveScene().RootCount(), 0);
  // The one event is from "Level"; a failed load does not tell the listeners.
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(log.Contains("Scene 'Missing' could not be loaded"));
}

// "Menu" is offered by both sources and by a registered builder, so removing the sources one by
// one reveals the next in line: "LateMenu", then "EarlyMenu", then "BuiltMenu".
TEST(SceneTest, SourcesComeFirstLatestFirstAndCanLoadSceneAsksEveryone) {
  Runtime runtime;
  runtime.RegisterScene("Menu", [](Scene&) { SceneObject::Create("BuiltMenu"); });
  runtime.SetSceneLoader(
      [](std::string_view name, Scene&) {
        // This loader accepts every name, so the refusal of "Missing" below can come only from the
        // check passed next to it.
        SceneObject::Create(std::string(name) + "FromFile");
        return true;
      },
      [](std::string_view name) { return name == "Level"; });
  // A source that has only "Menu", and a later one that has "Menu" and "Shop".
  const int early = runtime.AddSceneSource([](std::string_view name) -> SceneBuilder {
    // An empty builder means that this source does not have the scene, and the search goes on.
    if (name != "Menu") return {};
    return [](Scene&) { SceneObject::Create("EarlyMenu"); };
  });
  const int late = runtime.AddSceneSource([](std::string_view name) -> SceneBuilder {
    if (name != "Menu" && name != "Shop") return {};
    // The builder owns a copy of the name, because the string_view may no longer be valid when it
    // runs.
    return [name = std::string(name)](Scene&) { SceneObject::Create("Late" + name); };
  });

  // Gives the name of the single root, or text such as "<roots: 0>" when there is not exactly one,
  // so a failed comparison shows the count.
  const auto rootAfterLoading = [&runtime](const std::string& name) {
    runtime.LoadScene(name);
    runtime.Step(0.1f);
    return runtime.ActiveScene().RootCount() == 1
               ? runtime.ActiveScene().RootObjects()[0]->Name()
               : std::string("<roots: ") + std::to_string(runtime.ActiveScene().RootCount()) + ">";
  };
  EXPECT_EQ(rootAfterLoading("Menu"), "LateMenu");
  EXPECT_EQ(rootAfterLoading("Shop"), "LateShop");
  EXPECT_EQ(rootAfterLoading("Level"), "LevelFromFile");
  for (const char* name : {"Menu", "Shop", "Level"})
    EXPECT_TRUE(runtime.CanLoadScene(name)) << name;
  EXPECT_FALSE(runtime.CanLoadScene("Missing")) << "the loader's check says no";

  runtime.RemoveSceneSource(late);
  EXPECT_EQ(rootAfterLoading("Menu"), "EarlyMenu");
  // Only the removed source had "Shop", and the loader's check knows only "Level".
  EXPECT_FALSE(runtime.CanLoadScene("Shop"));
  runtime.RemoveSceneSource(early);
  EXPECT_EQ(rootAfterLoading("Menu"), "BuiltMenu");
}

TEST(SceneTest, UnknownScenesAndNonRootPersistenceAreRefused) {
  Runtime runtime;
  LogCapture log;
  // With no builder, source or loader the name is refused at once; no step is needed for the log
  // line.
  runtime.LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains("Scene 'Nowhere' cannot be loaded"));

  SceneObject* parent = SceneObject::Create("Parent");
  SceneObject* child = SceneObject::Create("Child");
  child->SetParent(parent);
  // Refused for a child: it stays in the active scene with its parent.
  DontDestroyOnLoad(child);
  EXPECT_EQ(child->GetScene(), &runtime.ActiveScene());
  EXPECT_TRUE(log.Contains("only works for root objects"));
}

TEST(SceneTest, ChildrenFollowTheSceneOfTheirRoot) {
  Runtime runtime;
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = SceneObject::Create("Child");
  child->SetParent(root);
  // Parenting took "Child" out of the roots, leaving one.
  EXPECT_EQ(runtime.ActiveScene().RootCount(), 1);
  DontDestroyOnLoad(root);
  EXPECT_EQ(child->GetScene(), &runtime.PersistentScene());
  // The persistent scene then has two roots, "Root" and "Child"; the child does not fall back into
  // the active scene.
  child->SetParent(nullptr);  // a root again, of the scene it was in
  EXPECT_EQ(runtime.PersistentScene().RootCount(), 2);
}

}  // namespace
}  // namespace Engine
