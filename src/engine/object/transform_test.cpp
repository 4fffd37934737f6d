/*
 * Checks Transform against small cases worked out by hand: Euler order and read-back, placement
 * under parents, motion, and changes to the hierarchy. Tests that need a tree mostly build it
 * through Scene, which pairs each transform with a FakeOwner that counts the notices it gets;
 * single transforms are made without an owner. Comparisons go through Near and SameRotation,
 * because placements pass through float matrices and quaternions. Table cases open a SCOPED_TRACE
 * so that a failure names its row.
 */
#include "engine/object/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

// Supplies the name that Find and the log lines read, and counts notices so that a test can tell
// one call from two or none.
struct FakeOwner : TransformOwner {
  explicit FakeOwner(std::string ownerName) : name(std::move(ownerName)) {}
  const std::string& TransformOwnerName() const override { return name; }
  void OnTransformParentChanged() override { ++parentChanges; }
  void OnRectTransformDimensionsChange() override { ++dimensionChanges; }

  std::string name;
  int parentChanges = 0;
  int dimensionChanges = 0;
};

// One scene object's worth: an owner and the transform it owns.
struct Node {
  explicit Node(std::string name) : owner(std::move(name)), transform(&owner) {}
  // Declared before the transform, so it is built first and destroyed last: the transform keeps a
  // pointer to it for its whole life.
  FakeOwner owner;
  Transform transform;
};

// Builds small hierarchies inside one test.
class Scene {
 public:
  Transform& Add(const std::string& name, Transform* parent = nullptr) {
    // Each node has its own allocation, so the references handed out stay valid when the vector
    // grows.
    nodes_.push_back(std::make_unique<Node>(name));
    Transform& transform = nodes_.back()->transform;
    // Local values are kept, so a new child sits exactly on its parent. This already counts as one
    // parent change for the child's owner.
    if (parent) transform.SetParent(parent, false);
    return transform;
  }
  // The cast holds for transforms made by Add, since Node gives each of them a FakeOwner.
  FakeOwner& OwnerOf(const Transform& transform) { return *static_cast<FakeOwner*>(transform.Owner()); }

 private:
  // Nodes can be destroyed in any order: a dying transform leaves its parent's list and turns its
  // own children into roots.
  std::vector<std::unique_ptr<Node>> nodes_;
};

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  // Measures the distance between the two points, not each component alone. A NaN component makes
  // the comparison false and so fails.
  if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                     << "), expected (" << expected.x << ", " << expected.y << ", "
                                     << expected.z << ")";
}

// The same rotation, whichever sign the quaternion carries.
testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle between them, so this limit allows about half a degree.
  if (std::fabs(glm::dot(actual, expected)) >= 1.0f - 1e-5f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ by " << QuaternionAngle(actual, expected)
                                     << " degrees";
}

// --- Euler angles ---

struct EulerCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

TEST(TransformEuler, AppliesZThenXThenYInLeftHandedFrame) {
  // Traced for {90, 90, 0}: the pitch takes forward to down, and the yaw leaves down alone. With
  // the yaw first, forward would become right and the pitch about X would leave it there.
  const EulerCase cases[] = {
      {{0, 90, 0}, kVector3Forward, kVector3Right},  // yaw right
      {{90, 0, 0}, kVector3Forward, kVector3Down},   // pitch down
      {{0, 0, 90}, kVector3Right, kVector3Up},       // roll counter-clockwise seen from behind
      {{0, 180, 0}, kVector3Forward, kVector3Back},
      // The pairs below give different results for any other order of the three turns.
      {{90, 90, 0}, kVector3Forward, kVector3Down},
      {{0, 90, 90}, kVector3Up, kVector3Forward},
      {{90, 0, 90}, kVector3Right, kVector3Forward},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z
                                    << ")");
    EXPECT_TRUE(Near(QuaternionEuler(c.euler) * c.input, c.expected));
    // Sends the same angles through the transform's world setter. Without a parent, world and
    // local rotation are equal, so the results must agree.
    Transform transform(nullptr);
    transform.SetEulerAngles(c.euler);
    EXPECT_TRUE(Near(transform.TransformDirection(c.input), c.expected));
  }
}

TEST(TransformEuler, ReadsBackInZeroTo360) {
  // For 120 about X, forward ends at (0, -0.87, -0.5). The read-back gets there too: 60 about X
  // gives (0, -0.87, 0.5), and 180 about Y flips the z. The 180 about Z does not move forward but
  // sets up right again.
  const struct {
    Vector3 set;
    Vector3 read;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},  {{-90, 0, 0}, {270, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},     {{0, 0, -30}, {0, 0, 330}}, {{0, 0, 0}, {0, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 is read as the equivalent turn
      {{0, 360, -360}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set (" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")");
    Transform transform(nullptr);
    transform.SetLocalEulerAngles(c.set);
    Vector3 read = transform.LocalEulerAngles();
    EXPECT_TRUE(Near(read, c.read, 1e-2f));
    // Near would accept -0.001 where 0 is expected; the range check does not.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(read[axis], 0.0f);
      EXPECT_LT(read[axis], 360.0f);
    }
  }
}

TEST(TransformEuler, ReadBackAnglesRebuildTheSameRotation) {
  // Rotations are compared instead of angles, because several triples can describe one rotation.
  // At x = 90 or 270 the Y and Z turns share an axis and only their combination is fixed; 89.9
  // lies just beside that point.
  const Vector3 cases[] = {{33, 66, 99}, {-170, 45, 300}, {90, 30, 40}, {270, 10, 20}, {89.9f, 0, 5}};
  for (Vector3 euler : cases) {
    SCOPED_TRACE(testing::Message() << "euler (" << euler.x << ", " << euler.y << ", " << euler.z << ")");
    Quaternion rotation = QuaternionEuler(euler);
    EXPECT_TRUE(SameRotation(QuaternionEuler(QuaternionToEuler(rotation)), rotation));
  }
}

// --- World and local placement ---

struct ParentCase {
  const char* name;
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// An inverse with its rotation and scale steps swapped would still pass under uniform scales,
// where the two commute. The last two rows expose it.
const ParentCase kParents[] = {
    {"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {"moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
    {"uniform scale and yaw", {1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {"non-uniform scale and tilt", {-4, 0, 2}, {30, 45, 10}, {1, 3, 0.5f}},
    {"mirrored", {0, 1, 0}, {0, 0, 45}, {-1, 1, 1}},
};

TEST(TransformPlacement, WorldAndLocalRoundTripUnderParents) {
  for (const auto& p : kParents) {
    SCOPED_TRACE(p.name);
    Scene scene;
    // A moved and tilted grandparent makes the parent's world placement differ from its local one,
    // so using only the parent's local values would fail.
    Transform& grandparent = scene.Add("grandparent");
    grandparent.SetLocalPosition({0, 5, 0});
    grandparent.SetLocalEulerAngles({0, 0, 20});
    Transform& parent = scene.Add("parent", &grandparent);
    parent.SetLocalPosition(p.position);
    parent.SetLocalEulerAngles(p.euler);
    parent.SetLocalScale(p.scale);
    Transform& child = scene.Add("child", &parent);

    const Vector3 world{7, -2, 4};
    child.SetPosition(world);
    EXPECT_TRUE(Near(child.Position(), world));
    // The child's local position is the world point seen from the parent, so both conversions can
    // be checked against it.
    EXPECT_TRUE(Near(parent.TransformPoint(child.LocalPosition()), world));
    EXPECT_TRUE(Near(parent.InverseTransformPoint(world), child.LocalPosition()));

    // Set after the position, to show that the world position does not depend on the child's own
    // rotation.
    const Quaternion rotation = QuaternionEuler({10, 200, 30});
    child.SetRotation(rotation);
    EXPECT_TRUE(SameRotation(child.Rotation(), rotation));
    EXPECT_TRUE(Near(child.Position(), world)) << "rotating must not move the child";

    const Vector3 vector{1, -1, 2};
    EXPECT_TRUE(Near(parent.InverseTransformVector(parent.TransformVector(vector)), vector));
    EXPECT_TRUE(Near(parent.InverseTransformDirection(parent.TransformDirection(vector)), vector));
  }
}

TEST(TransformPlacement, ChildFollowsParentScaleAndRotation) {
  Scene scene;
  Transform& parent = scene.Add("parent");
  parent.SetPositionAndRotation({1, 2, 3}, QuaternionEuler({0, 90, 0}));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = scene.Add("child", &parent);
  child.SetLocalPosition({1, 0, 0});

  // Yawed +90, the parent's right axis points back along -Z; scale 2 doubles the offset.
  EXPECT_TRUE(Near(child.Position(), {1, 2, 1}));
  // The axes come from the rotation alone, so they keep unit length under the parent's scale of 2.
  EXPECT_TRUE(Near(child.Forward(), kVector3Right));
  EXPECT_TRUE(Near(child.Right(), kVector3Back));
  EXPECT_TRUE(Near(child.Up(), kVector3Up));
}

TEST(TransformPlacement, PointsDirectionsAndVectorsTakeWhatTheyShould) {
  Transform transform(nullptr);
  transform.SetPosition({10, 0, 0});
  transform.SetEulerAngles({0, 90, 0});
  transform.SetLocalScale({2, 3, 4});
  const Vector3 v{0, 0, 1};
  // Traced: the z scale makes (0, 0, 4), the yaw turns that to (4, 0, 0), and the position adds
  // 10. The x and y scales of 2 and 3 would show up if the wrong axis were used.
  EXPECT_TRUE(Near(transform.TransformPoint(v), {14, 0, 0}));     // scale, rotation and position
  EXPECT_TRUE(Near(transform.TransformVector(v), {4, 0, 0}));     // scale and rotation
  EXPECT_TRUE(Near(transform.TransformDirection(v), {1, 0, 0}));  // rotation only
  EXPECT_TRUE(Near(transform.InverseTransformPoint({14, 0, 0}), v));
  EXPECT_TRUE(Near(transform.InverseTransformVector({4, 0, 0}), v));
  EXPECT_TRUE(Near(transform.InverseTransformDirection({1, 0, 0}), v));
}

TEST(TransformPlacement, LossyScaleMultipliesDownTheChain) {
  Scene scene;
  Transform& root = scene.Add("root");
  root.SetLocalScale({2, 3, 4});
  Transform& middle = scene.Add("middle", &root);
  middle.SetLocalScale({0.5f, 2, 1});
  Transform& leaf = scene.Add("leaf", &middle);
  leaf.SetLocalScale({1, 1, -3});
  // Per axis: 2 * 0.5 * 1 = 1, 3 * 2 * 1 = 6 and 4 * 1 * -3 = -12.
  EXPECT_TRUE(Near(leaf.LossyScale(), {1, 6, -12}));

  // A rotated parent with a uniform scale still gives the exact product.
  root.SetLocalScale({2, 2, 2});
  root.SetLocalEulerAngles({0, 37, 0});
  middle.SetLocalScale({1, 1, 1});
  // The leaf still has its scale of (1, 1, -3), so the mirrored axis must keep its sign through
  // the rotation.
  EXPECT_TRUE(Near(leaf.LossyScale(), {2, 2, -6}));
}

TEST(TransformPlacement, CachedMatricesFollowChangesAnywhereAbove) {
  Scene scene;
  Transform& root = scene.Add("root");
  Transform& middle = scene.Add("middle", &root);
  Transform& leaf = scene.Add("leaf", &middle);
  leaf.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(leaf.Position(), {0, 0, 1}));

  // middle's cache is fresh again after the leaf query; the root change must still reach the leaf.
  root.SetLocalPosition({5, 0, 0});
  // Refreshes root and middle but leaves the leaf stale, so the next change starts from a mix of
  // fresh and stale nodes.
  EXPECT_TRUE(Near(middle.Position(), {5, 0, 0}));
  root.SetLocalEulerAngles({0, 90, 0});
  // The yaw turns the leaf's offset (0, 0, 1) to (1, 0, 0), which is added to the root's x of 5.
  EXPECT_TRUE(Near(leaf.Position(), {6, 0, 0}));
  middle.SetLocalScale({3, 3, 3});
  // Scale 3 stretches the offset to 3 before the yaw, hence 5 + 3.
  EXPECT_TRUE(Near(leaf.Position(), {8, 0, 0}));
  EXPECT_TRUE(Near(leaf.InverseTransformPoint({8, 0, 0}), {0, 0, 0}));
}

TEST(TransformPlacement, ZeroScaleGivesFiniteInverse) {
  Transform transform(nullptr);
  transform.SetLocalScale({0, 1, 1});
  // A plain 1/0 would fill the x row of the inverse with infinity and NaN. With 0 in its place x =
  // 3 collapses to 0, and the other axes pass through.
  Vector3 local = transform.InverseTransformPoint({3, 4, 5});
  EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
  EXPECT_TRUE(Near(local, {0, 4, 5}));
}

TEST(TransformPlacement, DegenerateRotationIsRefusedWithLogLine) {
  LogCapture log;
  Transform transform(nullptr);
  transform.SetLocalEulerAngles({0, 45, 0});
  // A zero quaternion cannot be normalised. The earlier yaw of 45 makes a kept rotation
  // distinguishable from a reset to identity.
  transform.SetLocalRotation(Quaternion(0, 0, 0, 0));
  EXPECT_TRUE(SameRotation(transform.LocalRotation(), QuaternionEuler({0, 45, 0})));
  EXPECT_TRUE(log.Contains("degenerate rotation"));
}

// --- Motion ---

TEST(TransformMotion, RotateInSelfAndWorldSpace) {
  Transform self(nullptr);
  self.SetEulerAngles({0, 90, 0});              // facing +X
  self.Rotate(Vector3{90, 0, 0}, Space::Self);  // pitch about its own right axis (-Z): face down
  EXPECT_TRUE(Near(self.Forward(), kVector3Down));

  Transform world(nullptr);
  world.SetEulerAngles({0, 90, 0});
  world.Rotate(Vector3{90, 0, 0}, Space::World);  // about world X: +X stays put
  EXPECT_TRUE(Near(world.Forward(), kVector3Right));

  Transform axis(nullptr);
  axis.SetEulerAngles({0, 90, 0});
  // After a pure yaw its own up axis is still world up, so -90 cancels the yaw exactly.
  axis.Rotate(kVector3Up, -90.0f, Space::Self);
  EXPECT_TRUE(Near(axis.Forward(), kVector3Forward));
}

TEST(TransformMotion, RotateAroundAndTranslate) {
  Transform transform(nullptr);
  transform.SetPosition({1, 0, 0});
  transform.RotateAround({0, 0, 0}, kVector3Up, 90.0f);
  // A yaw of 90 takes right to back, so (1, 0, 0) lands on (0, 0, -1). The object turns with its
  // orbit, which is why its forward is now +X.
  EXPECT_TRUE(Near(transform.Position(), {0, 0, -1}));
  EXPECT_TRUE(Near(transform.Forward(), kVector3Right));
  transform.Translate({0, 0, 2}, Space::Self);  // along its forward, +X
  EXPECT_TRUE(Near(transform.Position(), {2, 0, -1}));
  transform.Translate({0, 0, 2}, Space::World);
  // The world offset ignores the facing and adds 2 to z = -1.
  EXPECT_TRUE(Near(transform.Position(), {2, 0, 1}));
}

TEST(TransformMotion, LookAtPointsForwardAndKeepsUpright) {
  const struct {
    Vector3 target;
    Vector3 forward;
  } cases[] = {
      {{0, 0, 5}, kVector3Forward},
      {{5, 0, 0}, kVector3Right},
      {{-3, 0, -3}, glm::normalize(Vector3{-1, 0, -1})},
      {{0, 5, 0}, kVector3Up},  // straight up: the up hint is parallel, forward must still hold
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "target (" << c.target.x << ", " << c.target.y << ", " << c.target.z
                                    << ")");
    Transform transform(nullptr);
    transform.LookAt(c.target);
    EXPECT_TRUE(Near(transform.Forward(), c.forward));
    // A level right axis means no roll. For the vertical target the up hint does not settle the
    // roll, so only forward is checked there.
    if (std::fabs(c.forward.y) < 0.5f) {
      EXPECT_NEAR(transform.Right().y, 0.0f, 1e-4f);
    }
  }
  Transform still(nullptr);
  still.SetEulerAngles({0, 30, 0});
  // The direction is zero here. Starting from a yaw of 30 shows that the rotation is kept and not
  // reset.
  still.LookAt(still.Position());
  EXPECT_TRUE(Near(still.EulerAngles(), {0, 30, 0}, 1e-3f)) << "looking at itself changes nothing";
}

// --- Hierarchy ---

TEST(TransformHierarchy, SetParentKeepsWorldOrLocalPlacement) {
  for (bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
    Scene scene;
    Transform& parent = scene.Add("parent");
    parent.SetPositionAndRotation({3, 0, 0}, QuaternionEuler({0, 90, 0}));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene.Add("child");
    child.SetPositionAndRotation({1, 2, 3}, QuaternionEuler({0, 0, 30}));
    child.SetLocalScale({1, 1, 1});

    child.SetParent(&parent, worldPositionStays);
    ASSERT_EQ(child.Parent(), &parent);
    if (worldPositionStays) {
      EXPECT_TRUE(Near(child.Position(), {1, 2, 3}));
      EXPECT_TRUE(SameRotation(child.Rotation(), QuaternionEuler({0, 0, 30})));
      EXPECT_TRUE(Near(child.LossyScale(), {1, 1, 1}));
      // World scale 1 divided by the parent's 2.
      EXPECT_TRUE(Near(child.LocalScale(), {0.5f, 0.5f, 0.5f}));
    } else {
      EXPECT_TRUE(Near(child.LocalPosition(), {1, 2, 3}));
      EXPECT_TRUE(SameRotation(child.LocalRotation(), QuaternionEuler({0, 0, 30})));
      // With the numbers: (1, 2, 3) doubles to (2, 4, 6), the yaw gives (6, 4, -2), and the
      // parent's position makes it (9, 4, -2).
      EXPECT_TRUE(Near(child.Position(), parent.TransformPoint({1, 2, 3})));
    }

    child.SetParent(nullptr, worldPositionStays);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 0);
    // With local values kept, (1, 2, 3) becomes the world position again once there is no parent;
    // with the world kept, it did not change at all.
    EXPECT_TRUE(Near(child.Position(), {1, 2, 3}));  // back at the root, both ways end where they began
  }
}

TEST(TransformHierarchy, OwnerHearsEachActualParentChange) {
  Scene scene;
  Transform& a = scene.Add("a");
  Transform& b = scene.Add("b");
  Transform& child = scene.Add("child");
  FakeOwner& owner = scene.OwnerOf(child);
  child.SetParent(&a);
  child.SetParent(&a);  // no change, no call
  child.SetParent(&b, false);
  child.SetParent(nullptr);
  // The three are to a, to b and to the root. The child was added without a parent, so the count
  // starts at 0, and the owner of a new parent hears nothing.
  EXPECT_EQ(owner.parentChanges, 3);
  EXPECT_EQ(scene.OwnerOf(a).parentChanges, 0);
}

TEST(TransformHierarchy, RefusesCyclesWithLogLine) {
  LogCapture log;
  Scene scene;
  Transform& root = scene.Add("root");
  Transform& child = scene.Add("child", &root);
  Transform& grandchild = scene.Add("grandchild", &child);
  root.SetParent(&grandchild);
  // Covers the shortest cycle, which the ancestor check catches because it starts at the transform
  // itself.
  root.SetParent(&root);
  EXPECT_EQ(root.Parent(), nullptr);
  // The refusal comes before any unlinking, so the chain below root must be as it was built.
  EXPECT_EQ(grandchild.ChildCount(), 0);
  EXPECT_TRUE(log.Contains("own ancestor"));
  EXPECT_EQ(grandchild.Root(), &root);
  EXPECT_TRUE(grandchild.IsChildOf(&root));
  EXPECT_FALSE(root.IsChildOf(&grandchild));
}

TEST(TransformHierarchy, FindsByNameAndPath) {
  Scene scene;
  Transform& root = scene.Add("root");
  Transform& panel = scene.Add("Panel", &root);
  Transform& button = scene.Add("Button", &panel);
  Transform& label = scene.Add("Label", &button);
  Transform& secondPanel = scene.Add("Panel", &root);
  Transform& onlyInSecond = scene.Add("Extra", &secondPanel);

  // "Panel/Extra" enters the first Panel, which holds only Button, and the search does not go back
  // to try the second. "Panel/" ends in an empty step and "/Panel" starts with one; no child here
  // has an empty name.
  const struct {
    const char* path;
    Transform* expected;
  } cases[] = {
      {"Panel", &panel},  // the first in sibling order
      {"Panel/Button", &button},  {"Panel/Button/Label", &label},
      {"Button", nullptr},       // not a direct child
      {"Panel/Extra", nullptr},  // each step takes the first match only
      {"Panel/Missing", nullptr}, {"", nullptr},
      {"Panel/", nullptr},        {"/Panel", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(root.Find(c.path), c.expected);
  }
  EXPECT_EQ(secondPanel.Find("Extra"), &onlyInSecond);
}

std::string Order(const Transform& parent) {
  // With one-letter child names the result reads as the sibling order, such as "bcad".
  std::string order;
  for (int i = 0; i < parent.ChildCount(); ++i)
    order += parent.GetChild(i)->Name();
  return order;
}

TEST(TransformHierarchy, SiblingIndexMoves) {
  // The index is the place after the move: taking b out of "abcd" leaves "acd", and inserting at 3
  // gives "acdb".
  const struct {
    int moved;  // which child of "abcd"
    int index;
    const char* expected;
  } cases[] = {
      {0, 2, "bcad"},  {3, 0, "dabc"},  {1, 1, "abcd"},
      {1, 3, "acdb"},  {2, 99, "abdc"},  // clamped to the last place
      {2, -5, "cabd"},                   // clamped to the first place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.moved << " to " << c.index);
    Scene scene;
    Transform& parent = scene.Add("parent");
    std::vector<Transform*> children;
    for (const char* name : {"a", "b", "c", "d"})
      children.push_back(&scene.Add(name, &parent));
    children[static_cast<size_t>(c.moved)]->SetSiblingIndex(c.index);
    EXPECT_EQ(Order(parent), c.expected);
    // GetChild and GetSiblingIndex must stay inverses of each other for the siblings that were
    // shifted too, not just for the moved one.
    for (int i = 0; i < parent.ChildCount(); ++i)
      EXPECT_EQ(parent.GetChild(i)->GetSiblingIndex(), i);
  }
}

TEST(TransformHierarchy, FirstLastSiblingAndBadChildIndex) {
  LogCapture log;
  Scene scene;
  Transform& parent = scene.Add("parent");
  Transform& a = scene.Add("a", &parent);
  scene.Add("b", &parent);
  Transform& c = scene.Add("c", &parent);
  c.SetAsFirstSibling();
  EXPECT_EQ(Order(parent), "cab");
  a.SetAsLastSibling();
  EXPECT_EQ(Order(parent), "cba");
  // Three children make 0..2 the valid range, so 3 and -1 are the nearest misses on either side.
  EXPECT_EQ(parent.GetChild(3), nullptr);
  EXPECT_EQ(parent.GetChild(-1), nullptr);
  EXPECT_TRUE(log.Contains("out of range"));
  // A root has no siblings to search and reports 0.
  EXPECT_EQ(parent.GetSiblingIndex(), 0);
}

TEST(TransformHierarchy, DestructionUnlinksWithoutCallingOwners) {
  FakeOwner parentOwner("parent");
  FakeOwner childOwner("child");
  FakeOwner grandchildOwner("grandchild");
  // Declared outside the inner block so that it outlives child, its parent; the owners come first
  // and outlive all the transforms.
  Transform grandchild(&grandchildOwner);
  auto parent = std::make_unique<Transform>(&parentOwner);
  parent->SetPosition({5, 0, 0});
  {
    Transform child(&childOwner);
    child.SetParent(parent.get(), false);
    grandchild.SetParent(&child, false);
    grandchild.SetLocalPosition({1, 0, 0});
    // This query also fills the grandchild's cache. Only the stale mark made when child is
    // destroyed lets the later position check see the change.
    EXPECT_TRUE(Near(grandchild.Position(), {6, 0, 0}));
  }
  EXPECT_EQ(parent->ChildCount(), 0);
  EXPECT_EQ(grandchild.Parent(), nullptr);
  // The local (1, 0, 0) is kept and the 5 inherited through child is gone, so 6 becomes 1.
  EXPECT_TRUE(Near(grandchild.Position(), {1, 0, 0}));
  EXPECT_EQ(childOwner.parentChanges, 1);  // only the SetParent above
  EXPECT_EQ(grandchildOwner.parentChanges, 1);
}

}  // namespace
}  // namespace Engine
