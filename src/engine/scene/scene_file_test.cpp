// Scenes built from resources/Scenes/<name>.json by Runtime::LoadScene.

#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include "engine/object/component_registry.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Records what its fields held when Awake ran, so a test can tell whether references were bound
// before or after waking.
class Greeter : public Behaviour {
  ENGINE_COMPONENT(Greeter)

 public:
  static void Describe(ComponentDescriptor<Greeter>& d) {
    // Templates use the key "friend", which cannot be a member name in C++, hence buddy.
    d.Field("greeting", &Greeter::greeting).Field("friend", &Greeter::buddy);
  }
  std::string greeting;
  Handle<Greeter> buddy;
  // Stays as it is if Awake never runs, which tells that case apart from an empty greeting.
  std::string greetingInAwake = "(no Awake)";
  bool buddySetInAwake = false;

 protected:
  void Awake() override {
    greetingInAwake = greeting;
    buddySetInAwake = static_cast<bool>(buddy);
  }
};

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The class must be registered before a load, as the file names it only by the string
    // "Greeter".
    ComponentRegistry::Global().Register<Greeter>();
    InstallSceneFileLoader(runtime);
  }

  Runtime runtime;
  TestResourceFolder folder;
  LogCapture log;
};

// "Left" points forward by path to an object in a root described after it, and "Inner" points back
// by id, so neither reading order alone could bind both.
TEST_F(SceneFileTest, LoadSceneBuildsTheFileWithReferencesAcrossRoots) {
  folder.Write("Scenes/Menu.json", R"({"scene": [
    {"name": "Left", "components": [{"class": "Greeter", "id": "left", "fields": {
      "greeting": "hello", "friend": {"path": "Right/Inner", "component": "Greeter"}}}]},
    {"name": "Right", "children": [
      {"name": "Inner", "components": [{"class": "Greeter", "fields": {
        "greeting": "hi", "friend": {"ref": "left"}}}]},
      {"name": "Off", "active": false, "components": [{"class": "Greeter", "fields": {"greeting": "later"}}]}]}]})");
  runtime.LoadScene("Menu");
  runtime.Step(0.02f);

  Scene& scene = runtime.ActiveScene();
  EXPECT_EQ(scene.Name(), "Menu");
  ASSERT_EQ(scene.RootCount(), 2);
  // Roots keep the order of the file, so index 0 is "Left" and index 1 is "Right".
  SceneObject* left = scene.RootObjects()[0];
  SceneObject* inner = scene.RootObjects()[1]->Find("Inner");
  SceneObject* off = scene.RootObjects()[1]->Find("Off");
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(off, nullptr);
  auto* leftGreeter = left->GetComponent<Greeter>();
  auto* innerGreeter = inner->GetComponent<Greeter>();
  const auto* offGreeter = off->GetComponent<Greeter>();
  ASSERT_NE(leftGreeter, nullptr);
  ASSERT_NE(innerGreeter, nullptr);
  ASSERT_NE(offGreeter, nullptr);
  EXPECT_TRUE(left->ActiveInHierarchy());
  // The two handles must lead to the live components of this build, each to the other.
  EXPECT_EQ(leftGreeter->buddy.Get(), innerGreeter);
  EXPECT_EQ(innerGreeter->buddy.Get(), leftGreeter);
  EXPECT_EQ(leftGreeter->greetingInAwake, "hello");
  // Set already in Awake although the friend's root comes later in the file: waking waits until
  // everything is built.
  EXPECT_TRUE(leftGreeter->buddySetInAwake);
  EXPECT_TRUE(innerGreeter->buddySetInAwake);
  EXPECT_FALSE(off->ActiveSelf());
  EXPECT_EQ(offGreeter->greetingInAwake, "(no Awake)") << "an inactive object does not wake";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Joined to the folder, the second name becomes Scenes/../Scenes/Menu. For both names the active
// scene has no roots, and the log quotes the name as it was asked for.
TEST_F(SceneFileTest, AMissingOrEscapingSceneStaysEmptyWithALogLine) {
  for (const char* name : {"Nowhere", "../Scenes/Menu"}) {
    // Each name must produce its own line, not match one left from the round before.
    log.Clear();
    runtime.LoadScene(name);
    runtime.Step(0.02f);
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 0) << name;
    EXPECT_TRUE(log.Contains(std::string("Scene '") + name + "' could not be loaded")) << name;
  }
}

}  // namespace
}  // namespace Engine
