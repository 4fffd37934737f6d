// The game's match-object templates, "MatchObjects/<kind>" for each of the 31 kinds: what the
// board expects of every one (one body, one collider, the layer "Match", a plain root) and that
// they make an even heap (about one unit each, light meshes, resting on a floor).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine_components.h"
#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/scene/layer_mask.h"

namespace Engine {
namespace {

// In the order of their numbers.
constexpr const char* kKinds[] = {
    "Apple",         "Blueberry",   "Basketball", "Battery",    "Beachball", "Brain",     "Cabbage",
    "Clock",         "DinosaurEgg", "Football",   "Grape",      "HealthBox", "Heart",     "HoneyJar",
    "IceCreamStick", "Jigsaw",      "Mango",      "Mangosteen", "Mushroom",  "Orange",    "Peanut",
    "Pepper",        "PiggyBank",   "Pineapple",  "Pumpkin",    "Star",      "StarFruit", "Strawberry",
    "SwimRing",      "WaterMelon",  "GreenApple"};

// Gives each test its own runtime over the game's real resource folder, so the tests judge the
// shipped templates and not made-up data.
class MatchObjectTemplatesTest : public ::testing::Test {
 protected:
  // Folder and component types must be in place before the first Load in a test body.
  MatchObjectTemplatesTest() {
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    RegisterCoreComponents();
    RegisterPhysicsComponents();
  }
  ~MatchObjectTemplatesTest() override {
    // A destructor body runs before members are destroyed, so runtime still exists here. The
    // folder is global state and is reset for whichever test runs next.
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
  }

  Runtime runtime;
};

TEST_F(MatchObjectTemplatesTest, EveryKindHasOneBodyOneColliderAPlainRootAndTheMatchLayer) {
  // The loops see only the kinds listed, so a name dropped from the table would otherwise go
  // unnoticed.
  ASSERT_EQ(std::size(kKinds), 31u);
  for (const char* kind : kKinds) {
    // A fresh capture for each kind, opened before Load, so that a warning is blamed on the
    // template that caused it.
    LogCapture log;
    const SceneObject* original = Resources::Load<SceneObject>(std::string("MatchObjects/") + kind);
    // An ASSERT ends the whole test, leaving later kinds unchecked; it is used where the next
    // lines would dereference null. The EXPECT checks carry on.
    ASSERT_NE(original, nullptr) << kind;
    for (const LogLine& line : log.Lines())
      EXPECT_LT(line.level, LogLevel::Warning) << kind << ": " << line.text;

    EXPECT_EQ(original->Name(), kind);
    EXPECT_EQ(original->Layer(), LayerMask::NameToLayer("Match")) << kind;
    const Transform& root = original->GetTransform();
    EXPECT_EQ(root.LocalScale(), Vector3(1.0f)) << kind;
    EXPECT_EQ(root.LocalRotation(), kQuaternionIdentity) << kind;
    // Counted over the hierarchy, while the checks below look on the root itself. Both matter
    // because AttachedRigidbody searches only the collider's own object.
    EXPECT_EQ(original->GetComponentsInChildren<Rigidbody>(true).size(), 1u) << kind;
    EXPECT_EQ(original->GetComponentsInChildren<Collider>(true).size(), 1u) << kind;
    EXPECT_NE(original->GetComponent<Collider>(), nullptr) << kind << ": the collider is on the root";
    const Rigidbody* body = original->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr) << kind;
    // Accepts 0.5 to 1.5.
    EXPECT_NEAR(body->Mass(), 1.0f, 0.5f) << kind;
    EXPECT_FALSE(body->IsKinematic()) << kind;

    const MeshFilter* filter = original->GetComponent<MeshFilter>();
    const MeshRenderer* renderer = original->GetComponent<MeshRenderer>();
    ASSERT_NE(filter, nullptr) << kind;
    ASSERT_NE(renderer, nullptr) << kind;
    ASSERT_NE(filter->SharedMesh(), nullptr) << kind;
    EXPECT_NE(renderer->SharedMaterial(), nullptr) << kind;
    const Mesh& mesh = *filter->SharedMesh();
    EXPECT_GT(mesh.TriangleCount(), 0) << kind;
    EXPECT_LE(mesh.TriangleCount(), 5000) << kind << ": a few thousand triangles at most";
    // About a one-unit box around the origin, so that a heap of mixed kinds looks even.
    const Vector3 size = mesh.GetBounds().Size();
    // Only the longest side is held to the range, so a thin shape of 1.0 by 0.2 by 0.2 passes.
    const float largest = std::max({size.x, size.y, size.z});
    EXPECT_GE(largest, 0.75f) << kind;
    EXPECT_LE(largest, 1.05f) << kind;
    EXPECT_LE(glm::length(mesh.GetBounds().center), 0.15f) << kind;
  }
}

TEST_F(MatchObjectTemplatesTest, EveryKindDroppedOnAFloorComesToRestOnIt) {
  SceneObject* floor = runtime.CreateObject("Floor");
  // The floor box is 1 thick and centred at -0.5, which puts its top at y = 0; heights below can
  // be read as distance above the floor.
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>(Vector3{200, 1, 200});
  std::vector<SceneObject*> dropped;
  float x = 0.0f;
  for (const char* kind : kKinds) {
    const SceneObject* original = Resources::Load<SceneObject>(std::string("MatchObjects/") + kind);
    ASSERT_NE(original, nullptr) << kind;
    // With the bounds checked in the other test, a mesh reaches at most about 0.15 + 0.525 below
    // its origin, so a start at 1 is clear of the floor.
    dropped.push_back(runtime.Instantiate(*original, Vector3(x, 1.0f, 0.0f), kQuaternionIdentity));
    // Wide enough that kinds about one unit across start well apart. The last of 31 stands at x =
    // 90, inside the floor's half width of 100.
    x += 3.0f;
  }
  // 240 steps of 1/60 s are four simulated seconds.
  for (int frame = 0; frame < 240; ++frame)
    runtime.Step(1.0f / 60.0f);
  for (std::size_t i = 0; i < dropped.size(); ++i) {
    // The object's origin, not its lowest point. One object is pushed per kind in table order, so
    // index i names the right kind.
    const Vector3 at = dropped[i]->GetTransform().Position();
    // Resting means neither sunk into the floor nor floating on a collider too large.
    EXPECT_GT(at.y, 0.05f) << kKinds[i];
    // A one-unit shape centred on its origin rests near 0.5, and one that never fell would still
    // be at 1.
    EXPECT_LT(at.y, 0.6f) << kKinds[i];
  }
}

}  // namespace
}  // namespace Engine
