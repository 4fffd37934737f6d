// Instantiate of templates: references into the copied tree follow the copy, references out of it
// stay, event calls target the copy, Awake sees all of that, and the placement overloads.

#include <gtest/gtest.h>

#include "engine/object/component_registry.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/templates/template_event.h"

namespace Engine {
namespace {

// Has one field for each kind of reference the copy must handle: an object, a component, a list
// and an event. Hit adds 1 and Add adds its amount to the same counter, so one number shows which
// calls arrived.
class Linked : public Behaviour {
  ENGINE_COMPONENT(Linked)

 public:
  static void Describe(ComponentDescriptor<Linked>& d) {
    d.Field("object", &Linked::object)
        .Field("peer", &Linked::peer)
        .Field("list", &Linked::list)
        .Field("onFire", &Linked::onFire)
        .Method("Hit", &Linked::Hit)
        .Method("Add", &Linked::Add);
  }
  void Hit() { ++hits; }
  void Add(int amount) { hits += amount; }

  Handle<SceneObject> object;
  Handle<Linked> peer;
  std::vector<Handle<SceneObject>> list;
  PersistentEvent onFire;
  int hits = 0;
  // Holds what the object handle resolved to at the moment Awake ran, so a reference that was
  // redirected later than that would show up here as the wrong object.
  SceneObject* objectSeenInAwake = nullptr;

 protected:
  void Awake() override { objectSeenInAwake = object.Get(); }
};

class InstantiateTest : public ::testing::Test {
 protected:
  // Builds a template tree, Root with Child below it, and one ordinary object outside it.
  // Registration comes first, because AddCall and the copying of fields rely on the class
  // description.
  void SetUp() override {
    ComponentRegistry::Global().Register<Linked>();
    root = runtime.CreateTemplate("Root");
    child = runtime.CreateTemplate("Child");
    child->SetParent(root, false);
    outside = runtime.CreateObject("Outside");
    rootLinked = root->AddComponent<Linked>();
    childLinked = child->AddComponent<Linked>();
  }

  Runtime runtime;
  SceneObject* root = nullptr;
  SceneObject* child = nullptr;
  SceneObject* outside = nullptr;
  Linked* rootLinked = nullptr;
  Linked* childLinked = nullptr;
};

TEST_F(InstantiateTest, ReferencesIntoTheTreeFollowTheCopyAndOthersStay) {
  rootLinked->object = child->GetHandle();
  rootLinked->peer = Handle<Linked>(childLinked);
  // One handle into the tree, one out of it and one empty: the three outcomes a list element can
  // have, checked below in the same order.
  rootLinked->list = {root->GetHandle(), outside->GetHandle(), Handle<SceneObject>()};
  childLinked->object = outside->GetHandle();
  childLinked->peer = Handle<Linked>(rootLinked);

  SceneObject* copy = runtime.Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  SceneObject* copyChild = copy->GetChild(0);
  auto* copyRoot = copy->GetComponent<Linked>();
  auto* copyChildLinked = copyChild->GetComponent<Linked>();

  EXPECT_EQ(copyRoot->object.Get(), copyChild);
  EXPECT_EQ(copyRoot->peer.Get(), copyChildLinked);
  ASSERT_EQ(copyRoot->list.size(), 3u);
  EXPECT_EQ(copyRoot->list[0].Get(), copy);
  EXPECT_EQ(copyRoot->list[1].Get(), outside);
  EXPECT_EQ(copyRoot->list[2].Get(), nullptr);
  EXPECT_EQ(copyChildLinked->object.Get(), outside);
  EXPECT_EQ(copyChildLinked->peer.Get(), copyRoot);
  // The template itself is untouched.
  EXPECT_EQ(rootLinked->object.Get(), child);
  // The two components point at each other, so this also shows that the copy was redirected
  // without changing the cycle in the template.
  EXPECT_EQ(childLinked->peer.Get(), rootLinked);
}

TEST_F(InstantiateTest, AwakeSeesTheCopysOwnReferences) {
  rootLinked->object = child->GetHandle();
  SceneObject* copy = runtime.Instantiate(*root);
  EXPECT_EQ(copy->GetComponent<Linked>()->objectSeenInAwake, copy->GetChild(0));
}

TEST_F(InstantiateTest, EventCallsTargetTheCopysComponents) {
  std::string error;
  // The calls sit on the root's component but target the child's, so the copy must redirect them
  // to another object of its tree, not just to itself.
  ASSERT_TRUE(rootLinked->onFire.AddCall(*childLinked, "Hit", {}, error)) << error;
  ASSERT_TRUE(rootLinked->onFire.AddCall(*childLinked, "Add", EventArgument(10), error)) << error;
  int listenerCalls = 0;
  rootLinked->onFire.AddListener([&] { ++listenerCalls; });

  SceneObject* copy = runtime.Instantiate(*root);
  copy->GetComponent<Linked>()->onFire.Invoke();

  // Both calls reached the copied child: Hit adds 1 and Add adds 10, which makes 11. The
  // template's child stays at 0.
  EXPECT_EQ(copy->GetChild(0)->GetComponent<Linked>()->hits, 11);
  EXPECT_EQ(childLinked->hits, 0);
  EXPECT_EQ(listenerCalls, 0) << "listeners belong to the one instance";
}

TEST_F(InstantiateTest, AddCallRefusesWhatIsNotRegistered) {
  struct Case {
    const char* method;
    EventArgument argument;
    const char* reason;
  };
  // Each row fails for a single reason: an unregistered name, an argument too many, one too few,
  // and a float for an int. The last shows that 1.5 is refused rather than cut to 1.
  const Case cases[] = {
      {"Missing", {}, "method 'Missing' is not registered for Linked"},
      {"Hit", EventArgument(3), "Linked.Hit takes no argument, the call gives an int"},
      {"Add", {}, "Linked.Add takes an int, the call gives no argument"},
      {"Add", EventArgument(1.5f), "Linked.Add takes an int, the call gives a float"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(rootLinked->onFire.AddCall(*childLinked, c.method, c.argument, error)) << c.method;
    EXPECT_EQ(error, c.reason);
  }
  // Refused calls leave nothing behind, not even an entry without a method.
  EXPECT_TRUE(rootLinked->onFire.Calls().empty());
}

// The parent stands at (10, 0, 0) with scale 2. Keeping the local placement (1, 2, 3) gives the
// world position (10 + 2, 4, 6) and leaves the local scale at 1. Keeping the world placement
// leaves the position at (1, 2, 3), and the local scale becomes 1 / 2 = 0.5 to make up for the
// parent.
TEST_F(InstantiateTest, UnderAParentKeepsLocalOrWorldPlacement) {
  root->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  SceneObject* parent = runtime.CreateObject("Parent");
  parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  parent->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});

  struct Case {
    bool worldPositionStays;
    Vector3 position;  // world
    Vector3 localScale;
  };
  const Case cases[] = {
      {false, {12.0f, 4.0f, 6.0f}, {1.0f, 1.0f, 1.0f}},
      {true, {1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SceneObject* copy = runtime.Instantiate(*root, parent, c.worldPositionStays);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    const Vector3 position = copy->GetTransform().Position();
    const Vector3 scale = copy->GetTransform().LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(position[axis], c.position[axis], 1e-4f) << "worldPositionStays=" << c.worldPositionStays;
      EXPECT_NEAR(scale[axis], c.localScale[axis], 1e-4f) << "worldPositionStays=" << c.worldPositionStays;
    }
  }
}

// The position and rotation passed in are world values even with a parent. The parent is at height
// 5 and the copy at world height 1, so its local height must be 1 - 5 = -4.
TEST_F(InstantiateTest, AtAPositionAndRotation) {
  SceneObject* parent = runtime.CreateObject("Parent");
  parent->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
  const Quaternion turn = QuaternionEuler({0.0f, 90.0f, 0.0f});
  SceneObject* copy = Instantiate(*root, Vector3(1.0f, 1.0f, 1.0f), turn, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  const Vector3 position = copy->GetTransform().Position();
  EXPECT_NEAR(position.y, 1.0f, 1e-4f);
  EXPECT_NEAR(copy->GetTransform().LocalPosition().y, -4.0f, 1e-4f);
  EXPECT_NEAR(QuaternionAngle(copy->GetTransform().Rotation(), turn), 0.0f, 1e-2f);
  EXPECT_TRUE(copy->ActiveInHierarchy());
}

}  // namespace
}  // namespace Engine
