/*
 * Checks the maths helpers against values worked out by hand, from scalars through vectors and
 * rotations to rectangles and colours. Scalar results sit in one table compared with an absolute
 * tolerance, while SmoothDamp is run over many frames because its result depends on the velocity
 * kept between calls. Rotations are judged by the angle between them or by where they send a
 * direction, and exact equality is kept for identity and zero fallbacks.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"

namespace Engine {
namespace {

TEST(Mathf, ScalarHelpers) {
  const struct {
    const char* name;
    float actual;
    float expected;
  } cases[] = {
      {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
      {"Clamp above", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f},
      {"Clamp01", Mathf::Clamp01(1.5f), 1.0f},
      {"Lerp clamps t", Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f},
      {"LerpUnclamped", Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f},
      {"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
      {"InverseLerp of an empty range", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
      {"MoveTowards steps", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
      {"MoveTowards lands without overshoot", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
      {"MoveTowards down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
      {"Repeat", Mathf::Repeat(7.5f, 3.0f), 1.5f},
      {"Repeat of a negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
      {"Repeat of zero length", Mathf::Repeat(4.0f, 0.0f), 0.0f},
      {"PingPong rising", Mathf::PingPong(1.0f, 3.0f), 1.0f},
      {"PingPong falling", Mathf::PingPong(4.0f, 3.0f), 2.0f},
      {"DeltaAngle across 360", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
      {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
      {"MoveTowardsAngle the short way", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
      {"Deg2Rad", Mathf::Deg2Rad(180.0f), Mathf::kPi},
      {"WrapAngle360 of -90", WrapAngle360(-90.0f), 270.0f},
      {"WrapAngle360 of a tiny negative stays below 360", WrapAngle360(-1e-6f), 0.0f},
      {"WrapAngle360 of 720", WrapAngle360(720.0f), 0.0f},
  };
  // The tolerance still separates 0 from 360: -1e-6 + 360 rounds to 360 in a float, so
  // WrapAngle360 has to fold that result back to 0 to pass.
  for (const auto& c : cases)
    EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;
  // Floats near 1 are about 1.2e-7 apart, so the first pair differs by a single step.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  // 300 frames of 1/60 s make 5 s, more than 16 times the smooth time of 0.3 s, which leaves ample
  // time to settle.
  for (int frame = 0; frame < 300; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    // Checked on every frame, since a spring that overshot and came back would still pass the
    // final comparison.
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-2f);
}

TEST(MathVectors, SafeNormalizeAndDistance) {
  // Plain division by the length would give NaNs here, and NaN compares unequal even to itself.
  EXPECT_EQ(Normalized(kVector3Zero), kVector3Zero);
  EXPECT_FLOAT_EQ(Magnitude(Normalized({3, 4, 0})), 1.0f);
  EXPECT_FLOAT_EQ(Distance(Vector3{1, 2, 3}, Vector3{4, 6, 3}), 5.0f);
  EXPECT_EQ(MoveTowards(Vector3{0, 0, 0}, Vector3{10, 0, 0}, 4.0f), (Vector3{4, 0, 0}));
  EXPECT_EQ(MoveTowards(Vector3{0, 0, 0}, Vector3{1, 0, 0}, 4.0f), (Vector3{1, 0, 0}));
}

TEST(MathRotations, AngleAxisLookRotationAndSlerp) {
  EXPECT_LT(glm::length(QuaternionAngleAxis(90.0f, kVector3Up) * kVector3Forward - kVector3Right), 1e-5f);
  EXPECT_EQ(QuaternionAngleAxis(90.0f, kVector3Zero), kQuaternionIdentity);

  Quaternion look = LookRotation({1, 0, 0}, kVector3Up);
  EXPECT_NEAR(QuaternionAngle(look, QuaternionEuler({0, 90, 0})), 0.0f, 1e-2f);
  // Looking straight back is a half turn, the farthest a forward can be from the default one.
  Quaternion back = LookRotation(kVector3Back, kVector3Up);
  EXPECT_LT(glm::length(back * kVector3Forward - kVector3Back), 1e-5f);

  LogCapture log;
  EXPECT_EQ(LookRotation(kVector3Zero), kQuaternionIdentity);
  EXPECT_TRUE(log.Contains("viewing vector is zero"));

  Quaternion from = QuaternionEuler({0, 0, 0});
  Quaternion to = QuaternionEuler({0, 90, 0});
  EXPECT_NEAR(QuaternionAngle(QuaternionSlerp(from, to, 0.5f), QuaternionEuler({0, 45, 0})), 0.0f, 1e-2f);
  // -to is the same rotation as to with all four components negated. Blending toward it without
  // flipping the sign would take the long way and end at a yaw of -135 instead of 45.
  EXPECT_NEAR(QuaternionAngle(QuaternionSlerp(from, -to, 0.5f), QuaternionEuler({0, 45, 0})), 0.0f, 1e-2f)
      << "takes the shorter arc whatever the sign of the target";
}

TEST(MathTypes, RectAndColors) {
  Rect rect = Rect::MinMaxRect(-10, 0, 30, 20);
  EXPECT_EQ(rect, (Rect{-10, 0, 40, 20}));
  EXPECT_EQ(rect.Center(), (Vector2{10, 10}));
  EXPECT_TRUE(rect.Contains({-10, 0}));
  EXPECT_FALSE(rect.Contains({30, 10})) << "the maximum edge is outside";
  EXPECT_TRUE(rect.Overlaps({29, 19, 5, 5}));
  // The two rects meet only along x = 30, and a shared edge is no overlap.
  EXPECT_FALSE(rect.Overlaps({30, 0, 5, 5}));

  // 0.5 * 255 is 127.5, which rounds up to 128; -1 and 2 clamp to 0 and 255.
  EXPECT_EQ(Color32::FromColor({1.0f, 0.5f, -1.0f, 2.0f}), (Color32{255, 128, 0, 255}));
  EXPECT_EQ((Color32{255, 0, 0, 0}).ToColor(), (Color{1, 0, 0, 0}));
  EXPECT_EQ(Color::clear.a, 0.0f);
  EXPECT_EQ(Color::white, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Engine
