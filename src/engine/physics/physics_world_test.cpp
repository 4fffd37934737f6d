/*
 * Runs objects through an engine Runtime and checks how the physics world moves, stops, counts and
 * removes them. GoogleTest builds a new fixture for each test, so each starts with its own Runtime
 * and world. A test sets up objects with Floor and Body, advances time with RunFrames or Step,
 * then reads back poses, velocities, counts, ray hits or captured log lines. Expected values
 * follow from a fixed step of 0.02 s and a gravity of -9.81 unless the test sets its own.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Yields the eight corners of a cube centred on the origin; a half of 0.5 gives a cube of side 1,
// the same size the box case rests at.
std::vector<Vector3> CubeCorners(float half) {
  std::vector<Vector3> corners;
  for (float x : {-half, half})
    for (float y : {-half, half})
      for (float z : {-half, half})
        corners.push_back({x, y, z});
  return corners;
}

class PhysicsWorldTest : public ::testing::Test {
 protected:
  // The box is 1 thick and centred at -0.5, so its top face lies at y = 0 and a resting body's
  // height equals the distance from its centre to its underside.
  SceneObject* Floor(int layer = 0) {
    SceneObject* floor = runtime_.CreateObject("Floor");
    floor->SetLayer(layer);
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>(Vector3{40, 1, 40});
    return floor;
  }
  // The pose and the shape are in place before the Rigidbody is added, so the body enters the
  // world complete. Arguments after the position go to the shape's constructor.
  template <typename Shape, typename... Args>
  Rigidbody* Body(const std::string& name, Vector3 position, Args&&... args) {
    SceneObject* object = runtime_.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Shape>(std::forward<Args>(args)...);
    return object->AddComponent<Rigidbody>();
  }
  PhysicsWorld& World() { return PhysicsWorld::Of(runtime_); }

  Runtime runtime_;
};

// 300 frames of 1/60 s give 5 s, enough to drop from 3 and settle. Resting heights are half the
// shape's height: 0.5 for a cube of side 1, 1.0 for the capsule of height 2 and for the box
// doubled by its scale.
TEST_F(PhysicsWorldTest, BodiesOfEachShapeFallAndComeToRestOnTheFloor) {
  Floor();
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> addShape;
    float restingHeight;
  };
  const Case cases[] = {
      {"box", [](SceneObject& o) { o.AddComponent<BoxCollider>(); }, 0.5f},
      {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>(); }, 0.5f},
      {"capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 2.0f); }, 1.0f},
      {"hull", [](SceneObject& o) { o.AddComponent<MeshCollider>(CubeCorners(0.5f)); }, 0.5f},
      {"scaled box",
       [](SceneObject& o) {
         o.GetTransform().SetLocalScale({2, 2, 2});
         o.AddComponent<BoxCollider>();
       },
       1.0f},
  };
  std::vector<Rigidbody*> bodies;
  float x = -15.0f;
  for (const Case& c : cases) {
    SceneObject* object = runtime_.CreateObject(c.name);
    object->GetTransform().SetPosition({x, 3.0f, 0});
    c.addShape(*object);
    bodies.push_back(object->AddComponent<Rigidbody>());
    // Steps of 6 put the five bodies at x = -15, -9, -3, 3 and 9: too far apart to touch, and all
    // within the floor's edges at -20 and 20.
    x += 6.0f;
  }
  runtime_.RunFrames(300, kFrame);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Vector3 position = bodies[i]->GetTransform().Position();
    EXPECT_NEAR(position.y, cases[i].restingHeight, 0.06f) << cases[i].name;
    EXPECT_NEAR(glm::length(bodies[i]->Velocity()), 0.0f, 0.05f) << cases[i].name;
  }
}

// Force divides by the mass and Acceleration does not: 300 on mass 2 adds 150 * 0.02 = 3 as a
// force but 300 * 0.02 = 6 as an acceleration. The impulse of 10 on mass 2 adds 5 at once, and the
// velocity change adds its 3 despite the mass of 4.
TEST_F(PhysicsWorldTest, OneFixedStepOfEachForceModeGivesTheDocumentedVelocity) {
  // Gravity acts over the same step: -9.81 * 0.02 = -0.1962.
  struct Case {
    ForceMode mode;
    float mass;
    float amount;
    float expectedUpSpeed;
  };
  const Case cases[] = {
      {ForceMode::Force, 1.0f, 300.0f, 300.0f * 0.02f - 0.1962f},
      {ForceMode::Force, 2.0f, 300.0f, 150.0f * 0.02f - 0.1962f},
      {ForceMode::Acceleration, 2.0f, 300.0f, 300.0f * 0.02f - 0.1962f},
      {ForceMode::Impulse, 2.0f, 10.0f, 5.0f - 0.1962f},
      {ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f - 0.1962f},
  };
  for (const Case& c : cases) {
    Rigidbody* body = Body<SphereCollider>("ball", {0, 10, 0});
    body->SetMass(c.mass);
    body->AddForce({0, c.amount, 0}, c.mode);
    runtime_.Step(0.02f);
    EXPECT_NEAR(body->Velocity().y, c.expectedUpSpeed, 1e-4f)
        << static_cast<int>(c.mode) << " mass " << c.mass;
    // The next case spawns its ball at the same point, so this one must be gone or the two would
    // overlap and push each other.
    runtime_.DestroyImmediate(&body->GetSceneObject());
  }
}

// Both boxes get the same 30 degree tilt and the same torque, so the freeze is the one difference
// in how they are treated. A box held at that tilt rests with its centre near 0.5 * (cos 30 + sin
// 30) = 0.68, well under the 1.5 that proves it fell.
TEST_F(PhysicsWorldTest, AFrozenRotationIgnoresTorqueAndContactsButFollowsCode) {
  Floor();
  // A box dropped on its edge tips over unless its rotation is frozen.
  Rigidbody* frozen = Body<BoxCollider>("frozen", {0, 2, 0}, Vector3{1, 1, 1});
  Rigidbody* free = Body<BoxCollider>("free", {5, 2, 0}, Vector3{1, 1, 1});
  const Quaternion onEdge = QuaternionEuler({0, 0, 30});
  for (Rigidbody* body : {frozen, free})
    body->GetTransform().SetRotation(onEdge);
  frozen->SetFreezeRotation(true);
  for (Rigidbody* body : {frozen, free})
    body->AddTorque({0, 50, 0}, ForceMode::Impulse);
  runtime_.RunFrames(120, kFrame);
  EXPECT_NEAR(QuaternionAngle(frozen->GetTransform().Rotation(), onEdge), 0.0f, 0.01f);
  EXPECT_GT(QuaternionAngle(free->GetTransform().Rotation(), onEdge), 10.0f);
  EXPECT_LT(frozen->GetTransform().Position().y, 1.5f) << "it still falls";

  // A rotation written by code must still get through the freeze, and must then hold over further
  // steps.
  const Quaternion turned = QuaternionEuler({0, 90, 0});
  frozen->GetTransform().SetRotation(turned);
  runtime_.RunFrames(10, kFrame);
  EXPECT_NEAR(QuaternionAngle(frozen->GetTransform().Rotation(), turned), 0.0f, 0.01f);
}

// A 0.05 s frame holds two and a half fixed steps, so the remainder has to carry over between
// frames; dropping it would give 20 steps instead of 25.
TEST_F(PhysicsWorldTest, EachFixedStepIsExactlyOneSimulationStep) {
  Body<SphereCollider>("ball", {0, 10, 0});
  runtime_.RunFrames(10, 0.05f);  // 0.5 s of frames: 25 fixed steps
  EXPECT_EQ(World().StepCount(), 25);
}

// Position and step count are compared exactly, because no step at all may run while time is
// stopped.
TEST_F(PhysicsWorldTest, TimeScaleZeroFreezesTheWorld) {
  Rigidbody* body = Body<SphereCollider>("ball", {0, 10, 0});
  runtime_.RunFrames(10, kFrame);
  const Vector3 before = body->GetTransform().Position();
  const auto steps = World().StepCount();
  Time::SetTimeScale(0.0f);
  runtime_.RunFrames(30, kFrame);
  EXPECT_EQ(body->GetTransform().Position(), before);
  EXPECT_EQ(World().StepCount(), steps);
  // The scale is set through a static call and not on the fixture, so it is put back here. The
  // three frames after it add up to 0.05 s, which covers at least two fixed steps.
  Time::SetTimeScale(1.0f);
  runtime_.RunFrames(3, kFrame);
  EXPECT_LT(body->GetTransform().Position().y, before.y);
}

// The pusher travels 60 * 0.05 = 3, from x = -3 to 0. Both boxes are 1 wide, so they meet when it
// reaches -1, after 40 moves, and the last 20 moves push. Its front face ends at 0.5, which puts
// the other box's centre near 1.0; the 0.8 bound leaves some slack.
TEST_F(PhysicsWorldTest, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  Floor();
  Rigidbody* pusher = Body<BoxCollider>("pusher", {-3, 0.5f, 0});
  pusher->SetIsKinematic(true);
  Rigidbody* box = Body<BoxCollider>("box", {0, 0.5f, 0});
  runtime_.RunFrames(10, kFrame);
  EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-6f) << "gravity does not move it";
  for (int i = 0; i < 60; ++i) {
    pusher->GetTransform().Translate({0.05f, 0, 0}, Space::World);  // 3 m/s, like a tween
    runtime_.Step(kFrame);
  }
  EXPECT_NEAR(pusher->GetTransform().Position().x, 0.0f, 1e-4f);
  EXPECT_GT(box->GetTransform().Position().x, 0.8f) << "pushed ahead of the kinematic body";
}

// A zero expectedPosition marks the kinematic case, which has no target position to compare.
TEST_F(PhysicsWorldTest, WritingTheTransformSwitchingToKinematicOrTeleportingStopsABody) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> act;
    Vector3 expectedPosition;
  };
  const Case cases[] = {
      {"transform write",
       [](Rigidbody& b) {
         b.GetTransform().SetPosition({5, 20, 0});
       },
       {5, 20, 0}},
      {"teleport",
       [](Rigidbody& b) {
         b.Teleport({-5, 20, 0});
       },
       {-5, 20, 0}},
      {"kinematic", [](Rigidbody& b) { b.SetIsKinematic(true); }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    Rigidbody* body = Body<SphereCollider>("ball", {0, 30, 0});
    body->SetVelocity({1, 0, 0});
    runtime_.RunFrames(20, kFrame);
    // Guards against an empty pass: 20 frames of falling give about -3.3, so there is a real
    // velocity for the action to clear.
    ASSERT_LT(body->Velocity().y, -1.0f) << c.name;
    c.act(*body);
    // Velocity reads the simulated body directly, so a transform write shows up there once the
    // world has synced. The kinematic switch gets no sync and must have stopped the body by
    // itself.
    if (c.expectedPosition != kVector3Zero) World().SyncTransforms();
    EXPECT_EQ(body->Velocity(), kVector3Zero) << c.name;
    EXPECT_EQ(body->AngularVelocity(), kVector3Zero) << c.name;
    if (c.expectedPosition != kVector3Zero) {
      EXPECT_EQ(body->GetTransform().Position(), c.expectedPosition) << c.name;
    }
    runtime_.DestroyImmediate(&body->GetSceneObject());
  }
}

// While the object is inactive the setters just store their values, and the body picks them up on
// activation. At y = 1 the box hangs 0.5 clear of the floor, so no contact adds to the speed: 300
// * 0.02 - 0.1962 = 5.8038.
TEST_F(PhysicsWorldTest, ABodyTurnedDynamicAgainStartsFromRestAtItsPoseAndTakesAnUpwardPush) {
  // The spawn sequence of a board piece: parked, placed while kinematic, released with a push.
  Floor();
  Rigidbody* body = Body<BoxCollider>("piece", {0, 5, 0});
  body->GetSceneObject().SetActive(false);
  body->SetIsKinematic(true);
  body->GetTransform().SetPosition({2, 1, 0});
  body->SetIsKinematic(false);
  body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
  body->GetSceneObject().SetActive(true);
  // This has to follow the activation, since AddForce drops its force when there is no body in the
  // world.
  body->AddForce({0, 300, 0});
  runtime_.Step(0.02f);
  EXPECT_NEAR(body->Velocity().y, 5.8038f, 1e-3f);
  EXPECT_NEAR(body->GetTransform().Position().x, 2.0f, 1e-5f);
}

// The counts include the floor, hence 2 with the ball and 1 without.
TEST_F(PhysicsWorldTest, DeactivatedObjectsLeaveTheWorldAndReturnAtTheirCurrentPoseAtRest) {
  Floor();
  Rigidbody* body = Body<SphereCollider>("ball", {0, 10, 0});
  EXPECT_EQ(World().ObjectCount(), 2);
  runtime_.RunFrames(10, kFrame);
  body->GetSceneObject().SetActive(false);
  EXPECT_EQ(World().ObjectCount(), 1);
  // With the ball gone, the ray down its column reaches the floor, whose hit carries no rigidbody.
  EXPECT_FALSE(Physics::Raycast({{0, 20, 0}, {0, -1, 0}}, 100.0f).value().rigidbody);

  body->GetTransform().SetPosition({3, 4, 0});
  runtime_.RunFrames(5, kFrame);
  EXPECT_EQ(body->GetTransform().Position(), Vector3(3, 4, 0)) << "inactive: not simulated";
  body->GetSceneObject().SetActive(true);
  EXPECT_EQ(World().ObjectCount(), 2);
  EXPECT_EQ(body->Velocity(), kVector3Zero);
  const auto hit = Physics::Raycast({{3, 20, 0}, {0, -1, 0}}, 100.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody, body);
  // The ball has a radius of 0.5 and now sits at y = 4, so its top is at 4.5. The hit proves it
  // came back at the pose written while it was inactive.
  EXPECT_NEAR(hit->point.y, 4.5f, 1e-3f);
}

TEST_F(PhysicsWorldTest, DestroyingABodyLeavesAStaticColliderAndDestroyingTheObjectRemovesIt) {
  Floor();
  Rigidbody* body = Body<SphereCollider>("ball", {0, 10, 0});
  // Taken before the Rigidbody is destroyed, because body must not be used after that.
  SceneObject* ball = &body->GetSceneObject();
  runtime_.DestroyImmediate(body);
  EXPECT_EQ(World().ObjectCount(), 2) << "the collider stays, now static";
  runtime_.RunFrames(10, kFrame);
  EXPECT_EQ(ball->GetTransform().Position(), Vector3(0, 10, 0));
  runtime_.Destroy(ball);
  runtime_.Step(kFrame);
  EXPECT_EQ(World().ObjectCount(), 1);
  EXPECT_FALSE(Physics::Raycast({{0, 20, 0}, {0, -1, 0}}, 100.0f).value().rigidbody);
}

// The pair is set as (8, 9) and read as (9, 8), so the rule must hold in both orders. The ghost's
// layer changes after its body exists, and the new layer has to count from then on. Two seconds of
// free fall take it far below -3 while the other box rests at 0.5.
TEST_F(PhysicsWorldTest, LayersWhoseCollisionIsIgnoredPassThroughEachOther) {
  Floor(9);
  Rigidbody* ghost = Body<BoxCollider>("ghost", {-2, 2, 0});
  ghost->GetSceneObject().SetLayer(8);
  Rigidbody* solid = Body<BoxCollider>("solid", {2, 2, 0});
  World().IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(World().GetIgnoreLayerCollision(9, 8));
  runtime_.RunFrames(120, kFrame);
  EXPECT_LT(ghost->GetTransform().Position().y, -3.0f);
  EXPECT_NEAR(solid->GetTransform().Position().y, 0.5f, 0.05f);

  LogCapture log;
  World().IgnoreLayerCollision(8, 40);
  EXPECT_TRUE(log.Contains("layers are 0..31"));
}

// The capture starts first so that it sees all three messages. Each refused call must also leave
// the earlier state alone: mass 1, the default gravity and a step count of 0.
TEST_F(PhysicsWorldTest, BadSettingsAreRefusedWithALogLine) {
  LogCapture log;
  Rigidbody* body = Body<SphereCollider>("ball", {0, 10, 0});
  body->SetMass(-1.0f);
  EXPECT_EQ(body->Mass(), 1.0f);
  World().SetGravity({0, std::nanf(""), 0});
  EXPECT_EQ(World().Gravity(), Vector3(0, -9.81f, 0));
  World().Step(0.0f);
  EXPECT_EQ(World().StepCount(), 0);
  EXPECT_TRUE(log.Contains("Mass -1"));
  EXPECT_TRUE(log.Contains("not finite"));
  EXPECT_TRUE(log.Contains("not a positive duration"));
}

// Gravity changes after both bodies have been added, so it must reach bodies already in the world:
// -20 * 0.02 = -0.4. The floating one must stay at exactly zero.
TEST_F(PhysicsWorldTest, GravityCanBeChangedAndSwitchedOffPerBody) {
  Rigidbody* floating = Body<SphereCollider>("floating", {0, 10, 0});
  floating->SetUseGravity(false);
  Rigidbody* falling = Body<SphereCollider>("falling", {5, 10, 0});
  World().SetGravity({0, -20, 0});
  runtime_.Step(0.02f);
  EXPECT_EQ(floating->Velocity(), kVector3Zero);
  EXPECT_NEAR(falling->Velocity().y, -0.4f, 1e-5f);
}

// A scale of zero must still leave a shape the world can step and cast against. The body is
// kinematic so that it stays in place while it shrinks.
TEST_F(PhysicsWorldTest, AShrinkingObjectKeepsAValidShape) {
  Floor();
  Rigidbody* body = Body<BoxCollider>("piece", {0, 0.5f, 0});
  body->SetIsKinematic(true);
  body->GetTransform().SetLocalScale(kVector3Zero);
  runtime_.RunFrames(5, kFrame);
  // 0.3 off centre: inside the box at full size, beside it once shrunk.
  const auto hit = Physics::Raycast({{0.3f, 5, 0}, {0, -1, 0}}, 100.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->rigidbody, nullptr) << "the ray reaches the floor";
}

}  // namespace
}  // namespace Engine
