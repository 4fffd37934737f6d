/*
 * Checks the transform helpers against real transforms and scene objects, mostly through tables of
 * cases that name an input and the vector, name or pixel position it must give. The arithmetic
 * tests build bare Transforms and link them by hand, while child search, destruction and screen
 * placement need a live Engine::Runtime. Expected values are worked out by hand or read from the
 * transform before the call, so a helper is not checked against itself.
 */
#include "foundation/util/transform_extension_methods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/platform/platform_screen.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using T = TransformExtensionMethods;

// Compares axis by axis with a tolerance, because world positions and Euler angles come back
// through rotation and scale arithmetic and need not be bit-exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(actual[axis], expected[axis], 1e-3f) << "axis " << axis;
}

// Each row pairs a setter with the getter of the same space and the axis it may touch.
// SetLocalPositionY, for example, must turn the local position {1, 2, 3} into {1, 7, 3}; a setter
// that wrote in the wrong space or disturbed another axis would fail its row.
TEST(TransformExtensionMethodsTest, AxisSettersReplaceOneComponent) {
  struct Case {
    const char* name;
    std::function<void(Transform&, float)> set;
    std::function<Vector3(const Transform&)> get;
    int axis;
  };
  const Case cases[] = {
      {"SetPositionX", T::SetPositionX, &Transform::Position, 0},
      {"SetPositionY", T::SetPositionY, &Transform::Position, 1},
      {"SetPositionZ", T::SetPositionZ, &Transform::Position, 2},
      {"SetLocalPositionX", T::SetLocalPositionX, &Transform::LocalPosition, 0},
      {"SetLocalPositionY", T::SetLocalPositionY, &Transform::LocalPosition, 1},
      {"SetLocalPositionZ", T::SetLocalPositionZ, &Transform::LocalPosition, 2},
      {"SetEulerAngleX", T::SetEulerAngleX, &Transform::EulerAngles, 0},
      {"SetEulerAngleY", T::SetEulerAngleY, &Transform::EulerAngles, 1},
      {"SetEulerAngleZ", T::SetEulerAngleZ, &Transform::EulerAngles, 2},
      {"SetLocalEulerAngleX", T::SetLocalEulerAngleX, &Transform::LocalEulerAngles, 0},
      {"SetLocalEulerAngleY", T::SetLocalEulerAngleY, &Transform::LocalEulerAngles, 1},
      {"SetLocalEulerAngleZ", T::SetLocalEulerAngleZ, &Transform::LocalEulerAngles, 2},
      {"SetLocalScaleX", T::SetLocalScaleX, &Transform::LocalScale, 0},
      {"SetLocalScaleY", T::SetLocalScaleY, &Transform::LocalScale, 1},
      {"SetLocalScaleZ", T::SetLocalScaleZ, &Transform::LocalScale, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Under a moved, turned and scaled parent, so that world and local values differ.
    Transform parent(nullptr);
    parent.SetLocalPosition({10.0f, 20.0f, 30.0f});
    parent.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Transform child(nullptr);
    child.SetParent(&parent, false);
    child.SetLocalPosition({1.0f, 2.0f, 3.0f});
    child.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    child.SetLocalScale({4.0f, 5.0f, 6.0f});
    // Read before the set, so the two untouched axes are held to their earlier values. For the
    // world getters that value already includes the parent's move, turn and scale.
    Vector3 expected = c.get(child);
    expected[c.axis] = 7.0f;
    c.set(child, 7.0f);
    ExpectNear(c.get(child), expected);
  }
}

TEST(TransformExtensionMethodsTest, ResetAndUniformScale) {
  Transform transform(nullptr);
  transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
  transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  // The scale is made different from one here, so that the reset below has a position, a rotation
  // and a scale to undo.
  T::SetUniformLocalScale(transform, 3.0f);
  EXPECT_EQ(transform.LocalScale(), Vector3(3.0f));
  T::ResetLocal(transform);
  EXPECT_EQ(transform.LocalPosition(), Engine::kVector3Zero);
  EXPECT_EQ(transform.LocalRotation(), Engine::kQuaternionIdentity);
  EXPECT_EQ(transform.LocalScale(), Engine::kVector3One);
}

// Holds a small tree with one inactive branch. The tests rely on its order: Panel is added before
// List, so a depth-first search meets BtnClose before BtnItem.
class ChildSearchTest : public testing::Test {
 protected:
  // root
  //   Panel
  //     BtnClose
  //   Hidden (inactive)
  //     BtnSecret
  //   List
  //     BtnItem
  ChildSearchTest() {
    root_ = SceneObject::Create("root");
    panel_ = Child(root_, "Panel");
    close_ = Child(panel_, "BtnClose");
    hidden_ = Child(root_, "Hidden");
    Child(hidden_, "BtnSecret");
    // Only the parent is switched off. BtnSecret's own flag is left alone, so a search that misses
    // it must have respected the inactive ancestor.
    hidden_->SetActive(false);
    list_ = Child(root_, "List");
    item_ = Child(list_, "BtnItem");
  }
  static SceneObject* Child(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name);
    child->SetParent(parent, false);
    return child;
  }
  Transform& Root() { return root_->GetTransform(); }

  // A member, so it is built before the constructor body creates the first scene object. The
  // pointers below do not own what they point to.
  Engine::Runtime runtime_;
  SceneObject* root_;
  SceneObject* panel_;
  SceneObject* close_;
  SceneObject* hidden_;
  SceneObject* list_;
  SceneObject* item_;
};

// The start object itself counts as a candidate, as the "root" row shows. The exact search takes
// whole names only, so "Btn" finds nothing, while the fuzzy one accepts a part of a name and
// returns the first hit.
TEST_F(ChildSearchTest, FindInAllChildSearchesActiveObjectsDepthFirst) {
  struct Case {
    const char* name;
    bool fuzzy;
    const char* expected;  // null: none
  };
  const Case cases[] = {
      {"root", false, "root"},   {"BtnItem", false, "BtnItem"}, {"Btn", false, nullptr},
      {"Btn", true, "BtnClose"}, {"Item", true, "BtnItem"},     {"BtnSecret", false, nullptr},
      {"Secret", true, nullptr}, {"btnclose", true, nullptr},  // ordinal: case counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (c.fuzzy ? " (fuzzy)" : ""));
    Transform* found = c.fuzzy ? T::FindInAllChildFuzzy(Root(), c.name) : T::FindInAllChild(Root(), c.name);
    if (c.expected == nullptr) {
      EXPECT_EQ(found, nullptr);
    } else {
      // An ASSERT rather than an EXPECT, because the next line dereferences the result.
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->Name(), c.expected);
    }
  }
}

TEST_F(ChildSearchTest, FindOrCreateFindsADirectChildOrPathElseMakesAResetOne) {
  EXPECT_EQ(T::FindOrCreate(Root(), "Panel"), &panel_->GetTransform());
  EXPECT_EQ(T::FindOrCreate(Root(), "Panel/BtnClose"), &close_->GetTransform());
  // Makes the scale check below meaningful: a child attached to this root with its world scale
  // kept at 1 would get a local scale of 0.5, not 1.
  Root().SetLocalScale({2.0f, 2.0f, 2.0f});
  Transform* made = T::FindOrCreate(Root(), "BtnItem");  // a grandchild is no direct child
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, &item_->GetTransform());
  EXPECT_EQ(made->Parent(), &Root());
  EXPECT_EQ(made->LocalScale(), Engine::kVector3One);
  EXPECT_EQ(made->LocalPosition(), Engine::kVector3Zero);
  // The second call must find the child made by the first, so repeated calls do not pile up
  // duplicates.
  EXPECT_EQ(T::FindOrCreate(Root(), "BtnItem"), made);
}

TEST_F(ChildSearchTest, DestroyAllChildrenDestroysTheDirectChildrenAtTheFrameEnd) {
  // Handles are taken while the objects are alive, since the raw pointers must not be followed
  // once the frame step has destroyed their targets.
  const Engine::Handle<SceneObject> panel = panel_->GetHandle();
  const Engine::Handle<SceneObject> item = item_->GetHandle();
  T::DestroyAllChildren(Root());
  EXPECT_TRUE(panel_->IsMarkedForDestroy());
  runtime_.Step(0.02f);
  EXPECT_EQ(panel.Get(), nullptr);
  // The item is a grandchild of the root: it goes because its parent List goes.
  EXPECT_EQ(item.Get(), nullptr);
  EXPECT_NE(root_->GetHandle().Get(), nullptr);
  EXPECT_EQ(Root().ChildCount(), 0);
}

TEST(CounteractLocalScaleTest, MakesTheWorldScaleOneAxisByAxis) {
  struct Case {
    const char* name;
    Vector3 grandparent;
    Vector3 parent;
    Vector3 own;
    Vector3 expected;
  };
  // The expected scale is one divided by the product of the ancestors' scales, per axis; the
  // object's own earlier scale does not enter. For "plain" that is 1 / (2 * 5) = 0.1, 1 / (4 *
  // 0.5) = 0.5 and 1 / (0.5 * 2) = 1.
  const Case cases[] = {
      {"plain", {2.0f, 4.0f, 0.5f}, {5.0f, 0.5f, 2.0f}, {3.0f, 3.0f, 3.0f}, {0.1f, 0.5f, 1.0f}},
      {"negative", {-2.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {-0.5f, 1.0f, 1.0f}},
      // No local scale makes up for an ancestor's 0: that axis stays.
      {"zero ancestor", {0.0f, 2.0f, 1.0f}, {4.0f, 1.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, {3.0f, 0.5f, 3.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform grandparent(nullptr);
    Transform parent(nullptr);
    Transform own(nullptr);
    parent.SetParent(&grandparent, false);
    own.SetParent(&parent, false);
    grandparent.SetLocalScale(c.grandparent);
    parent.SetLocalScale(c.parent);
    own.SetLocalScale(c.own);
    ExpectNear(T::CounteractLocalScale(own), c.expected);
    ExpectNear(own.LocalScale(), c.expected);
    // A world scale of one is out of reach on an axis with a zero ancestor. The condition looks
    // only at the two places where this table puts a zero, so a row with a zero elsewhere needs it
    // extended.
    if (c.grandparent.x != 0.0f && c.parent.z != 0.0f) ExpectNear(own.LossyScale(), Engine::kVector3One);
  }
}

// With no ancestors to divide by, the object's scale of 3 is replaced by 1, and the recursive form
// gives back the vector passed in.
TEST(CounteractLocalScaleTest, LeavesARootAtOne) {
  Transform root(nullptr);
  root.SetLocalScale({3.0f, 3.0f, 3.0f});
  ExpectNear(T::CounteractLocalScale(root), Engine::kVector3One);
  ExpectNear(T::CounteractLocalScaleRecursion(root, {2.0f, 2.0f, 2.0f}), {2.0f, 2.0f, 2.0f});
}

// An orthographic main camera at the origin looking along +z, 5 units half-height, over an
// 800 x 600 screen: a world unit is 60 pixels.
TEST(TransformScreenTest, ScreenPosIsWhereTheMainCameraShowsThePosition) {
  Engine::Runtime runtime;
  Engine::Screen::SetSize(800, 600);
  SceneObject* eye = SceneObject::Create("Eye");
  eye->AddComponent<Engine::Camera>()->orthographic = true;
  SceneObject* coin = SceneObject::Create("Coin");
  struct Case {
    Vector3 world;
    Engine::Vector2 pixels;
  };
  // Pixels are the screen centre plus 60 per unit: {2.5, -2.5} gives 400 + 150 = 550 and 300 - 150
  // = 150. The depths 3 and 9 do not matter to an orthographic camera.
  const Case cases[] = {{{0, 0, 3}, {400, 300}}, {{2.5f, -2.5f, 3}, {550, 150}}, {{-5, 5, 9}, {100, 600}}};
  for (const Case& c : cases) {
    coin->GetTransform().SetPosition(c.world);
    const Engine::Vector2 pixels = T::ScreenPos(coin->GetTransform());
    const Engine::Vector2 rate = T::ScreenPosRate(coin->GetTransform());
    EXPECT_NEAR(pixels.x, c.pixels.x, 1e-2f) << c.world.x;
    EXPECT_NEAR(pixels.y, c.pixels.y, 1e-2f) << c.world.y;
    EXPECT_NEAR(rate.x, c.pixels.x / 800.0f, 1e-5f) << c.world.x;
    EXPECT_NEAR(rate.y, c.pixels.y / 600.0f, 1e-5f) << c.world.y;
  }

  // Removed at once, without waiting for a frame end, so the next call already finds no main
  // camera and must answer zero with a log line.
  Engine::DestroyImmediate(eye);
  Engine::LogCapture log;
  EXPECT_EQ(T::ScreenPos(coin->GetTransform()), Engine::Vector2(0.0f));
  EXPECT_TRUE(log.Contains("No main camera to place 'Coin'"));
  // The screen size is set through static calls, not on this test's runtime, so it is put back for
  // the tests that follow.
  Engine::Screen::Reset();
}

}  // namespace
