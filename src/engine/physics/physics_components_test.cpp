// Physics components in templates: rigid bodies and every collider take their fields, copies
// are bodies in the world.

#include "engine/physics/physics_components.h"

#include <gtest/gtest.h>

#include "engine/engine_components.h"
#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Each test gets its own runtime and resource folder, while the component registry is global and
// shared by all tests in the process.
class PhysicsComponentsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, and registration is done before a test body can
  // load its first template.
  PhysicsComponentsTest() {
    RegisterCoreComponents();
    RegisterPhysicsComponents();
  }

  // Returns a copy living in the runtime, not the loaded original, so the tests check that fields
  // survive both reading and copying. Null when the template does not load.
  SceneObject* Spawn(std::string_view path) {
    SceneObject* original = Resources::Load<SceneObject>(path);
    return original != nullptr ? runtime.Instantiate(*original) : nullptr;
  }
  // Passes a null root or a missing child on as null, so a failed lookup ends in the test's
  // ASSERT_NE rather than in a crash.
  template <typename T>
  const T* Find(const SceneObject* root, const char* child) {
    const SceneObject* found = root != nullptr ? root->Find(child) : nullptr;
    return found != nullptr ? found->GetComponent<T>() : nullptr;
  }

  Runtime runtime;
  TestResourceFolder folder;
};

// The fixture's constructor has already registered everything once, so the call in the body is the
// repeat under test.
TEST_F(PhysicsComponentsTest, RegisteringTwiceIsHarmless) {
  // Capturing starts after the fixture's own registration, so only lines from the second call can
  // fail the check.
  LogCapture log;
  RegisterPhysicsComponents();
  EXPECT_TRUE(log.Lines().empty());
  for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"})
    EXPECT_NE(ComponentRegistry::Global().Find(name), nullptr) << name;
}

TEST_F(PhysicsComponentsTest, BodiesAndCollidersTakeTheirFields) {
  // One child per case, so that Find can pick each by name. Only Crate has a Rigidbody; Hull takes
  // its shape from points and Shell from an inline mesh. Shell's "enabled" stands beside "fields",
  // not inside it, since it belongs to the component entry.
  folder.Write("Shapes.json", R"({"template": {"children": [
    {"name": "Crate", "components": [
      {"class": "Rigidbody", "fields": {"mass": 2.5, "drag": 0.1, "angularDrag": 0.3, "isKinematic": true,
                                        "useGravity": false, "collisionDetectionMode": "ContinuousSpeculative"}},
      {"class": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 2, 3]}}]},
    {"name": "Ball", "components": [{"class": "SphereCollider", "fields": {"center": [0, 1, 0], "radius": 0.25}}]},
    {"name": "Pill", "components": [
      {"class": "CapsuleCollider", "fields": {"radius": 0.2, "height": 0.9, "direction": "X", "center": [1, 0, 0]}}]},
    {"name": "Hull", "components": [{"class": "MeshCollider", "fields": {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]]}}]},
    {"name": "Shell", "components": [{"class": "MeshCollider", "enabled": false, "fields": {"mesh": {"parts": [{"shape": "box"}]}}}]}]}})");
  LogCapture log;
  SceneObject* shapes = Spawn("Shapes");
  ASSERT_NE(shapes, nullptr);
  // Rejected values leave a log line, as the test with bad values relies on, so a silent log backs
  // up the field checks below.
  EXPECT_TRUE(log.Lines().empty());

  const Rigidbody* body = Find<Rigidbody>(shapes, "Crate");
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
  EXPECT_FLOAT_EQ(body->Drag(), 0.1f);
  EXPECT_FLOAT_EQ(body->AngularDrag(), 0.3f);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousSpeculative);

  const BoxCollider* box = Find<BoxCollider>(shapes, "Crate");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Center(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(box->Size(), Vector3(1, 2, 3));
  // Compares addresses: the copied collider must be attached to the Rigidbody of its own copy, not
  // to the one in the loaded original.
  EXPECT_EQ(box->AttachedRigidbody(), body);

  const SphereCollider* ball = Find<SphereCollider>(shapes, "Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_FLOAT_EQ(ball->Radius(), 0.25f);
  EXPECT_EQ(ball->Center(), Vector3(0, 1, 0));

  const CapsuleCollider* pill = Find<CapsuleCollider>(shapes, "Pill");
  ASSERT_NE(pill, nullptr);
  EXPECT_FLOAT_EQ(pill->Radius(), 0.2f);
  EXPECT_FLOAT_EQ(pill->Height(), 0.9f);
  EXPECT_EQ(pill->Direction(), CapsuleDirection::X);
  EXPECT_EQ(pill->Center(), Vector3(1, 0, 0));

  const MeshCollider* hull = Find<MeshCollider>(shapes, "Hull");
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(hull->Points().size(), 4u);
  const MeshCollider* shell = Find<MeshCollider>(shapes, "Shell");
  ASSERT_NE(shell, nullptr);
  ASSERT_NE(shell->SharedMesh(), nullptr);
  // A box has 6 faces of 2 triangles each, hence 12; this shows that the inline description was
  // really built into a mesh.
  EXPECT_EQ(shell->SharedMesh()->TriangleCount(), 12);
  EXPECT_FALSE(shell->Enabled());
}

TEST_F(PhysicsComponentsTest, BadValuesAreLoggedAndTheDefaultsStay) {
  // Each bad value is of a different kind: a number out of range, and two names that their enums
  // do not have.
  folder.Write("Bad.json", R"({"template": {"components": [
    {"class": "Rigidbody", "fields": {"mass": -1, "collisionDetectionMode": "Sometimes"}},
    {"class": "CapsuleCollider", "fields": {"direction": "W"}}]}})");
  LogCapture log;
  SceneObject* bad = Spawn("Bad");
  // A bad field must not cost the object or its component: both components still exist, with only
  // the bad fields left at their defaults.
  ASSERT_NE(bad, nullptr);
  const Rigidbody* body = bad->GetComponent<Rigidbody>();
  const CapsuleCollider* capsule = bad->GetComponent<CapsuleCollider>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
  EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::Discrete);
  EXPECT_EQ(capsule->Direction(), CapsuleDirection::Y);
  // The log has to name the offending text for the one field, and the component and field for the
  // other, so that a template's writer can find the mistake.
  EXPECT_TRUE(log.Contains("Sometimes"));
  EXPECT_TRUE(log.Contains("CapsuleCollider.direction"));
}

TEST_F(PhysicsComponentsTest, ACopyOfABodyFallsOntoAFloorOfTheSameKindOfFile) {
  // The floor is 1 thick and centred at -0.5, so its top lies at y = 0 and heights below can be
  // read as heights above the floor.
  folder.Write("Floor.json", R"({"template": {"transform": {"position": [0, -0.5, 0]},
    "components": [{"class": "BoxCollider", "fields": {"size": [20, 1, 20]}}]}})");
  // The MeshCollider has neither mesh nor points, which makes it fall back to the sphere in the
  // MeshFilter. The Rigidbody has no fields and runs on its defaults.
  folder.Write("Ball.json", R"({"template": {"transform": {"position": [0, 3, 0]}, "components": [
    {"class": "MeshFilter", "fields": {"mesh": {"parts": [{"shape": "sphere", "radius": 0.5}]}}},
    {"class": "Rigidbody"}, {"class": "MeshCollider"}]}})");
  ASSERT_NE(Spawn("Floor"), nullptr);
  SceneObject* ball = Spawn("Ball");
  ASSERT_NE(ball, nullptr);
  // 180 steps of 1/60 s make 3 seconds. The ball's underside starts at 3 - 0.5 = 2.5 above the
  // floor, a fall of about 0.7 s at 9.81 m/s², which leaves over 2 seconds to settle.
  for (int frame = 0; frame < 180; ++frame)
    runtime.Step(1.0f / 60.0f);
  // The hull of the filter's mesh is its shape: it rests at its radius above the floor (give or
  // take the physics engine's collision margin).
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace Engine
