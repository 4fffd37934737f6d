// Sleep: bodies at rest stop costing steps, and wake when what holds them goes or moves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

// One frame is one fixed step, so that simulated time is the step count times the step.
constexpr float kStep = 0.02f;

class PhysicsSleepTest : public ::testing::Test {
 protected:
  // Adds no Rigidbody, so the box is a static collider: gravity leaves it alone and it moves only
  // when its transform is written.
  SceneObject* StaticBox(const std::string& name, Vector3 position, Vector3 size) {
    SceneObject* object = runtime_.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>(size);
    return object;
  }
  Rigidbody* Box(const std::string& name, Vector3 position) {
    SceneObject* object = runtime_.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<BoxCollider>();
    return object->AddComponent<Rigidbody>();
  }
  Rigidbody* Ball(const std::string& name, Vector3 position) {
    SceneObject* object = runtime_.CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<SphereCollider>(0.45f);
    return object->AddComponent<Rigidbody>();
  }
  // Steps until done holds or simulated seconds have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    // At 0.02 s a step, 10 s allows about 500 steps. The condition is tested before each step, so
    // one that already holds costs no step, and once more after the last.
    for (float passed = 0.0f; passed < seconds; passed += kStep) {
      if (done()) return true;
      runtime_.Step(kStep);
    }
    return done();
  }
  // An empty list counts as asleep, so the caller has to fill it first.
  static bool AllSleep(const std::vector<Rigidbody*>& bodies) {
    for (const Rigidbody* body : bodies) {
      if (!body->IsSleeping()) return false;
    }
    return true;
  }

  Runtime runtime_;
};

TEST_F(PhysicsSleepTest, APileOfBallsAndBoxesInAPenFallsAsleep) {
  // Balls on balls are what kept the board awake: a heap of them, walled in, dropped in layers.
  StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
  // Each wall is 0.5 thick and centred 2.25 from the middle, so its inner face is at 2. The pen is
  // 4 by 4 inside and reaches from the floor's top at y = 0 up to y = 4.
  StaticBox("wall -x", {-2.25f, 2, 0}, {0.5f, 4, 5});
  StaticBox("wall +x", {2.25f, 2, 0}, {0.5f, 4, 5});
  StaticBox("wall -z", {0, 2, -2.25f}, {5, 4, 0.5f});
  StaticBox("wall +z", {0, 2, 2.25f}, {5, 4, 0.5f});
  std::vector<Rigidbody*> bodies;
  for (int layer = 0; layer < 4; ++layer) {
    for (int i = 0; i < 16; ++i) {
      // Each layer is a 4 by 4 grid with one unit between columns and rows. On layer 0, i = 6 is
      // column 2, row 1: x = -1.5 + 2 = 0.5 and z = -1.5 + 1 = -0.5, with no nudge because 6 % 3
      // is 0. Odd layers shift by 0.1 in x, so pieces do not sit exactly above those of the layer
      // below.
      const Vector3 position{-1.5f + static_cast<float>(i % 4) + 0.1f * static_cast<float>(layer % 2),
                             0.6f + 1.1f * static_cast<float>(layer),
                             -1.5f + static_cast<float>(i / 4) + 0.07f * static_cast<float>(i % 3)};
      const std::string name = "piece " + std::to_string(layer * 16 + i);
      // In each layer i = 0, 3, 6, 9, 12 and 15 are boxes and the other ten are balls.
      bodies.push_back(i % 3 == 0 ? Box(name, position) : Ball(name, position));
      bodies.back()->SetAngularDrag(0.5f);
    }
  }
  // All 64 bodies must be asleep at the same moment, so a single restless one fails the test.
  EXPECT_TRUE(StepUntil([&] { return AllSleep(bodies); }, 10.0f)) << "still awake after 10 s";
}

TEST_F(PhysicsSleepTest, WhatRestsOnABodyWakesAndFallsWhenItLeavesMovesOrTurnsKinematic) {
  struct Case {
    const char* name;
    // True builds the support without a Rigidbody, so the tower stands on a static collider
    // instead of a dynamic body.
    bool staticSupport;
    std::function<void(SceneObject& support)> takeAway;
  };
  const Case cases[] = {
      {"collider off", false, [](SceneObject& s) { s.GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"deactivated", false, [](SceneObject& s) { s.SetActive(false); }},
      {"destroyed", false, [](SceneObject& s) { s.GetRuntime().DestroyImmediate(&s); }},
      {"teleported", false,
       [](SceneObject& s) {
         // At x = 6 the support is clear of the tower, which is centred on x = 0, but still over
         // the floor, which reaches to x = 10.
         s.GetComponent<Rigidbody>()->Teleport({6, 0.5f, 0});
       }},
      {"turned kinematic and moved off", false,
       [](SceneObject& s) {
         // Made kinematic first, so the transform write that follows moves a kinematic body and
         // does not reposition a dynamic one.
         s.GetComponent<Rigidbody>()->SetIsKinematic(true);
         s.GetTransform().SetPosition({6, 0.5f, 0});
       }},
      {"static, moved off", true,
       [](SceneObject& s) {
         s.GetTransform().SetPosition({6, 0.5f, 0});
       }},
      {"static, collider off", true,
       [](SceneObject& s) { s.GetComponent<BoxCollider>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime& runtime = runtime_;
    StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* support = nullptr;
    std::vector<Rigidbody*> resting;
    if (c.staticSupport) {
      support = StaticBox("support", {0, 0.5f, 0}, {1, 1, 1});
    } else {
      Rigidbody* body = Box("support", {0, 0.5f, 0});
      support = &body->GetSceneObject();
      resting.push_back(body);
    }
    // A tower of two on the support: the lower one touches it, the upper one only the lower.
    Rigidbody* lower = Box("lower", {0, 1.5f, 0});
    Rigidbody* upper = Box("upper", {0, 2.5f, 0});
    resting.push_back(lower);
    resting.push_back(upper);
    ASSERT_TRUE(StepUntil([&] { return lower->IsSleeping() && upper->IsSleeping(); }, 10.0f))
        << "the tower did not fall asleep";
    // The support's top is at y = 1, so a lower box still standing on it has its centre at 1.5.
    // This rules out a tower that slept only after toppling.
    ASSERT_NEAR(lower->GetTransform().Position().y, 1.5f, 0.05f);

    c.takeAway(*support);
    // Within one step a body starting at rest falls only about 9.81 * 0.02 * 0.02 = 0.004 units,
    // so the next two checks see the waking itself, not a finished fall.
    runtime.Step(kStep);
    EXPECT_FALSE(lower->IsSleeping());
    EXPECT_FALSE(upper->IsSleeping()) << "it rests on a body that woke";
    // On the floor the lower box has its centre at 0.5 and the upper one, on top of it, at 1.5.
    // The limits of 0.6 and 1.6 therefore show that each fell about a whole unit.
    EXPECT_TRUE(StepUntil([&] { return lower->GetTransform().Position().y < 0.6f; }, 3.0f))
        << "the lower box stayed up at " << lower->GetTransform().Position().y;
    EXPECT_TRUE(StepUntil([&] { return upper->GetTransform().Position().y < 1.6f; }, 3.0f))
        << "the upper box stayed up at " << upper->GetTransform().Position().y;

    // The next case builds its own floor and tower in the same runtime, so the objects of this one
    // must go first.
    for (SceneObject* object : runtime.AllRootObjects())
      runtime.DestroyImmediate(object);
  }
}

TEST_F(PhysicsSleepTest, AKinematicBodyStandingStillLetsWhatItCarriesSleepAndWakesItWhenMoved) {
  StaticBox("floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* platform = Box("platform", {0, 1.5f, 0});
  // Being kinematic, the platform hangs at y = 1.5 with nothing beneath it.
  platform->SetIsKinematic(true);
  Rigidbody* box = Box("box", {0, 2.5f, 0});
  ASSERT_TRUE(StepUntil([&] { return box->IsSleeping(); }, 10.0f)) << "a still kinematic body kept it awake";

  // Lowered as a tween would, a little each step.
  for (int step = 0; step < 25; ++step) {
    // 25 steps of 0.02 lower the platform by 0.5, from 1.5 to 1.0. A box that follows it down ends
    // near y = 2.0, below the limit of 2.1 checked afterwards.
    platform->GetTransform().Translate({0, -0.02f, 0}, Space::World);
    runtime_.Step(kStep);
  }
  EXPECT_FALSE(box->IsSleeping());
  EXPECT_TRUE(StepUntil([&] { return box->GetTransform().Position().y < 2.1f; }, 2.0f))
      << "the box stayed up at " << box->GetTransform().Position().y;
  EXPECT_TRUE(StepUntil([&] { return box->IsSleeping(); }, 10.0f)) << "asleep again once the platform stops";
}

TEST_F(PhysicsSleepTest, AWokenBodyMovesAgainBeforeItMaySleep) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> push;
  };
  const Case cases[] = {
      {"force",
       [](Rigidbody& b) {
         b.AddForce({40, 0, 0});
       }},
      {"velocity",
       [](Rigidbody& b) {
         // Unbraked, 0.8 units a second covers the required 0.1 in 0.125 s, a little over six
         // steps; friction with the floor makes it take longer.
         b.SetVelocity({0.8f, 0, 0});
       }},
      {"velocity change",
       [](Rigidbody& b) {
         b.AddForce({0.8f, 0, 0}, ForceMode::VelocityChange);
       }},
  };
  StaticBox("floor", {0, -0.5f, 0}, {40, 1, 40});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* box = Box("box", {0, 0.5f, 0});
    ASSERT_TRUE(StepUntil([&] { return box->IsSleeping(); }, 10.0f));
    // Read for each case, since the box may have settled slightly away from x = 0.
    const float before = box->GetTransform().Position().x;
    c.push(*box);
    // No step has run since the push, so the call itself must have woken the box.
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_TRUE(StepUntil([&] { return box->GetTransform().Position().x > before + 0.1f; }, 2.0f))
        << "slid only to " << box->GetTransform().Position().x;
    // Only the box goes; the floor serves all the cases.
    runtime_.DestroyImmediate(&box->GetSceneObject());
  }
}

}  // namespace
}  // namespace Engine
