/*
 * Checks the frame-driven interpolation and the per-axis angle steps of MathUtility. The
 * interpolation tests step an Engine::Runtime first, because UniformLerp adds the current frame's
 * delta time to the timer it is given.
 */
#include "foundation/util/math_utility.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace DovelUtility {
namespace {

TEST(MathUtilityTest, UniformLerpReachesTheEndInTimeSecondsOfScaledTime) {
  Engine::Runtime runtime;
  float timer = 0.0f;
  std::vector<float> values;
  // Quarter-second frames are exact in binary, so the values can be compared with equality. The
  // timer reaches 1.0 on the fourth frame, and the last two show the clamp.
  for (int frame = 0; frame < 6; ++frame) {
    runtime.Step(0.25f);
    values.push_back(MathUtility::UniformLerp(10.0f, 20.0f, timer, 1.0f));
  }
  EXPECT_EQ(values, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f, 20.0f, 20.0f}));

  Engine::Time::SetTimeScale(0.0f);
  // With time stopped the timer stays at 0.5, so the result is half of 4.
  timer = 0.5f;
  runtime.Step(0.25f);
  EXPECT_EQ(MathUtility::UniformLerp(Engine::Vector3(0.0f), Engine::Vector3(4.0f), timer, 1.0f),
            Engine::Vector3(2.0f));
  float other = 0.0f;
  EXPECT_EQ(MathUtility::UniformLerp(1.0f, 3.0f, other, 0.0f), 3.0f);  // no time: there at once
}

TEST(MathUtilityTest, QuaternionLerpTakesTheShorterArc) {
  Engine::Runtime runtime;
  runtime.Step(0.25f);
  const Engine::Quaternion from = Engine::QuaternionEuler({0.0f, 0.0f, 0.0f});
  // The same 90-degree turn written both ways round.
  const Engine::Quaternion to = Engine::QuaternionEuler({0.0f, 90.0f, 0.0f});
  // Without the sign flip, -to would blend to about 135 degrees from the start instead of 45.
  for (const Engine::Quaternion& end : {to, -to}) {
    float timer = 0.25f;  // half way after this frame's 0.25 s
    const Engine::Quaternion half = MathUtility::UniformLerp(from, end, timer, 1.0f);
    EXPECT_NEAR(Engine::QuaternionAngle(half, from), 45.0f, 0.1f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
  }
}

TEST(MathUtilityTest, MoveTowardsAngleStepsEachAxisTheShorterWay) {
  const Engine::Vector3 moved =
      MathUtility::MoveTowardsAngle({350.0f, 10.0f, 0.0f}, {10.0f, 350.0f, 5.0f}, 15.0f);
  // 350 plus 15 may come back as 365 or 5; DeltaAngle accepts both. The z axis needs just 5 of its
  // 15 degrees and stops on the target.
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(moved.x, 5.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(Engine::Mathf::DeltaAngle(moved.y, 355.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(moved.z, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace DovelUtility
