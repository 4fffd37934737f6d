/*
 * Checks which collider a ray reports, how far away it is and in what order several are listed.
 * The tests place shapes, cast through Physics and compare the hit with distances worked out by
 * hand. No test here runs a frame, so a cast has to see objects, scales and positions as they
 * stand at the moment of the call.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// Rays from z = -10 along +Z through a row of static shapes.
class RaycastTest : public ::testing::Test {
 protected:
  // Adds a collider and no Rigidbody, so the object is static unless the test gives it a body.
  // Arguments after the layer go to the shape's constructor.
  template <typename Shape, typename... Args>
  Shape* Place(const char* name, Vector3 position, int layer, Args&&... args) {
    SceneObject* object = runtime_.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<Shape>(std::forward<Args>(args)...);
  }
  // The origin at z = -10 makes a hit's distance its z plus 10: a box of side 1 at the origin has
  // its near face at -0.5 and is hit at 9.5.
  static Ray Forward(float x, float y = 0.0f) { return {{x, y, -10.0f}, {0, 0, 1}}; }

  Runtime runtime_;
};

// The far sphere's near side is at z = 4.5, so its distance is 14.5 once the mask leaves out the
// box in front of it. A limit of 9 ends half a unit short of the box.
TEST_F(RaycastTest, TheNearestEnabledColliderOnAMaskedLayerIsHit) {
  auto* near = Place<BoxCollider>("near", {0, 0, 0}, 8);
  Place<SphereCollider>("far", {0, 0, 5}, 9);
  struct Case {
    const char* name;
    LayerMask mask;
    float maxDistance;
    const char* expected;  // null: no hit
    float distance;
  };
  const Case cases[] = {
      {"all layers", kAllLayers, 100.0f, "near", 9.5f},
      {"far layer only", 1u << 9, 100.0f, "far", 14.5f},
      {"other layer", 1u << 3, 100.0f, nullptr, 0.0f},
      {"too short", kAllLayers, 9.0f, nullptr, 0.0f},
      {"infinite", kAllLayers, kInfiniteDistance, "near", 9.5f},
  };
  for (const Case& c : cases) {
    const auto hit = Physics::Raycast(Forward(0), c.maxDistance, c.mask);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.has_value()) << c.name;
      // The checks below read through the hit, which is empty in this case.
      continue;
    }
    ASSERT_TRUE(hit.has_value()) << c.name;
    EXPECT_EQ(hit->sceneObject->Name(), c.expected) << c.name;
    EXPECT_NEAR(hit->distance, c.distance, 2e-3f) << c.name;
    EXPECT_NEAR(hit->point.z, c.distance - 10.0f, 2e-3f) << c.name;
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f) << c.name;
  }
  // A disabled collider must stop blocking at once, letting the same ray through to the sphere
  // behind.
  near->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(Forward(0))->sceneObject->Name(), "far");
}

// The shapes are created out of order, so a list in creation order would fail. The capsule lies
// along X and shows the ray its radius of 0.5, giving distances of 9.5, 13.5 and 17.5.
TEST_F(RaycastTest, RaycastAllReportsEveryColliderNearestFirst) {
  Place<SphereCollider>("third", {0, 0, 8}, 0);
  Place<BoxCollider>("first", {0, 0, 0}, 0);
  Place<CapsuleCollider>("second", {0, 0, 4}, 0, 0.5f, 2.0f, CapsuleDirection::X);
  const auto hits = Physics::RaycastAll(Forward(0));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].sceneObject->Name(), "first");
  EXPECT_EQ(hits[1].sceneObject->Name(), "second");
  EXPECT_EQ(hits[2].sceneObject->Name(), "third");
  EXPECT_NEAR(hits[2].distance, 17.5f, 2e-3f);
}

// Scale moves the offset centre as well as growing the radius: at 2 the centre is at x = 2 with
// radius 1, hit at 9. A ray at 2.9 passes 0.9 off centre and meets the surface sqrt(1 - 0.81) =
// 0.436 before the centre plane, at 9.564. A sphere cannot stretch, so {1, 3, 1} takes the largest
// factor: radius 1.5, distance 8.5.
TEST_F(RaycastTest, ShapesScaleWithTheirObjectAndKeepTheirCentre) {
  struct Case {
    const char* name;
    Vector3 scale;
    float rayX;
    bool hits;
    float distance;
  };
  // A unit sphere centred 1 right of its object.
  const Case cases[] = {
      {"centre", {1, 1, 1}, 1.0f, true, 9.5f},      {"object origin", {1, 1, 1}, 0.0f, false, 0.0f},
      {"scaled 2", {2, 2, 2}, 2.0f, true, 9.0f},    {"scaled edge", {2, 2, 2}, 2.9f, true, 9.0f + 0.564f},
      {"non-uniform", {1, 3, 1}, 1.0f, true, 8.5f},
  };
  for (const Case& c : cases) {
    auto* sphere = Place<SphereCollider>(c.name, {0, 0, 0}, 0, 0.5f, Vector3{1, 0, 0});
    sphere->GetTransform().SetLocalScale(c.scale);
    const auto hit = Physics::Raycast(Forward(c.rayX));
    EXPECT_EQ(hit.has_value(), c.hits) << c.name;
    if (hit && c.hits) {
      EXPECT_NEAR(hit->distance, c.distance, 5e-3f) << c.name;
    }
    // Removed so that the next case's ray cannot hit this sphere.
    runtime_.DestroyImmediate(&sphere->GetSceneObject());
  }
}

// The sphere covers x from -2.5 to -1.5 and the box from 1.5 to 2.5. A ray at 0 must pass between
// them, so the gap inside one body is not solid.
TEST_F(RaycastTest, AHitNamesTheColliderOfAnObjectWithSeveral) {
  SceneObject* object = runtime_.CreateObject("dumbbell");
  auto* left = object->AddComponent<SphereCollider>(0.5f, Vector3{-2, 0, 0});
  auto* right = object->AddComponent<BoxCollider>(Vector3{1, 1, 1}, Vector3{2, 0, 0});
  auto* body = object->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  EXPECT_EQ(Physics::Raycast(Forward(-2))->collider, left);
  EXPECT_EQ(Physics::Raycast(Forward(2))->collider, right);
  EXPECT_EQ(Physics::Raycast(Forward(2))->rigidbody, body);
  EXPECT_FALSE(Physics::Raycast(Forward(0)).has_value());
}

// Covers a kinematic body and a static collider, both moved just before the cast with no step in
// between.
TEST_F(RaycastTest, AMovedObjectIsHitWhereItsTransformNowIs) {
  auto* box = Place<BoxCollider>("box", {0, 0, 0}, 0);
  auto* body = box->GetSceneObject().AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* wall = Place<BoxCollider>("wall", {0, 5, 0}, 0);
  box->GetTransform().SetPosition({5, 0, 0});
  wall->GetTransform().SetPosition({-5, 0, 0});
  EXPECT_FALSE(Physics::Raycast(Forward(0)).has_value());
  EXPECT_EQ(Physics::Raycast(Forward(5))->collider, box);
  EXPECT_EQ(Physics::Raycast(Forward(-5))->collider, wall);
}

// A zero direction cannot be normalised and is refused, while one of length 5 is accepted.
TEST_F(RaycastTest, AnInvalidRayHitsNothingWithALogLine) {
  Place<BoxCollider>("box", {0, 0, 0}, 0);
  LogCapture log;
  EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 0}}).has_value());
  EXPECT_TRUE(log.Contains("not a valid ray"));
  EXPECT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 5}}).has_value()) << "directions are normalised";
}

}  // namespace
}  // namespace Engine
