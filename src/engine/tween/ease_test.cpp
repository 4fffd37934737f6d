/*
 * Checks Evaluate and EaseName, mainly against a table that pairs each curve with its value at
 * five fixed points. One test walks the table and compares within 1e-4, and another demands that
 * its distinct curves number kEaseCount, so a curve added to the enum without a row fails. The
 * remaining tests pin the two ends, the handling of progress outside 0..1, and what happens for a
 * value that the enum does not contain.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace Engine {
namespace {

struct EaseSamples {
  Ease ease;
  std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Expected values from the reference equations, computed independently in double precision.
constexpr EaseSamples kSamples[] = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 0.750000f, 1.0f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 0.617317f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 0.923880f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 0.853553f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 0.562500f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 0.937500f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 0.875000f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 0.421875f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 0.937500f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.003906f, 0.062500f, 0.316406f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.683594f, 0.937500f, 0.996094f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.031250f, 0.500000f, 0.968750f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.000977f, 0.031250f, 0.237305f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.762695f, 0.968750f, 0.999023f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524f, 0.031250f, 0.176777f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.823223f, 0.968750f, 0.994476f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.500000f, 0.984375f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 0.338562f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 0.968246f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 0.933013f, 1.0f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 0.182590f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.064137f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.099682f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.015625f, 0.088388f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.911612f, 1.015625f, 1.005524f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.011969f, 0.500000f, 0.988031f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 0.527344f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 0.972656f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 0.882812f, 1.0f}},
    {Ease::Spring, {0.0f, 0.663337f, 1.051016f, 0.986345f, 1.0f}},
    // The unpinned variants miss the ends on purpose.
    {Ease::InExpoUnpinned, {0.000977f, 0.005524f, 0.031250f, 0.176777f, 1.0f}},
    {Ease::OutExpoUnpinned, {0.0f, 0.823223f, 0.968750f, 0.994476f, 0.999023f}},
    {Ease::InOutExpoUnpinned, {0.000488f, 0.015625f, 0.500000f, 0.984375f, 0.999512f}},
    {Ease::InOutElasticShortPeriod, {0.0f, -0.007813f, 0.500000f, 1.007812f, 1.0f}},
};

TEST(EaseTest, MatchesReferenceValuesAtSamplePoints) {
  constexpr std::array<float, 5> kPoints = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const EaseSamples& row : kSamples) {
    // The index pairs kPoints with row.expected, so a new sample point must go into both at the
    // same place.
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
      // The table is rounded to six decimals, which 1e-4 easily absorbs. It is still tight enough
      // to tell InOutExpo (0) from InOutExpoUnpinned (0.000488) at t = 0.
      EXPECT_NEAR(Evaluate(row.ease, kPoints[i]), row.expected[i], 1e-4f)
          << EaseName(row.ease) << " at t = " << kPoints[i];
    }
  }
}

TEST(EaseTest, TableCoversEveryEase) {
  // A set counts a curve once however many rows it has, so a duplicated row cannot make up for a
  // missing one.
  std::set<Ease> covered;
  for (const EaseSamples& row : kSamples)
    covered.insert(row.ease);
  EXPECT_EQ(static_cast<int>(covered.size()), kEaseCount);
}

TEST(EaseTest, StandardEasesStartAtZeroAndEndAtOneExactly) {
  // This depends on the order of the enum: Spring closes the group with pinned ends, and the
  // unpinned exponentials come right after it. A curve inserted before Spring is held to this
  // test, one added after it is not.
  for (int i = 0; i <= static_cast<int>(Ease::Spring); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
    EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
  }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
  struct Case {
    float t;
    float expected;
  };
  // OutBack shows clamping clearly because it overshoots: at 1.5 its usual formula gives about
  // 1.76 instead of 1. Infinity has to end at 1, while NaN has to count as 0.
  const Case cases[] = {{-0.5f, 0.0f},
                        {1.5f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, c.t), c.expected) << "t = " << c.t;
  }
}

TEST(EaseTest, UnknownValueFallsBackToLinear) {
  // 99 lies past the last enumerator, and the cast is well defined because a scoped enum is stored
  // as int by default. A result of 0.3 for 0.3 is what Linear gives.
  EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(99), 0.3f), 0.3f);
  EXPECT_STREQ(EaseName(static_cast<Ease>(99)), "Unknown");
}

}  // namespace
}  // namespace Engine
