#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

struct Sample {
  float time;
  float expected;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* name) {
  for (const Sample& s : samples) {
    EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << name << " at " << s.time;
  }
}

TEST(AnimationCurveTest, EvaluatesAtKeysAndBetweenThem) {
  // Unit slopes at both ends of a 0..1 segment make the Hermite segment the identity.
  const AnimationCurve identity({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
  ExpectSamples(identity, {{0.0f, 0.0f}, {0.3f, 0.3f}, {0.5f, 0.5f}, {1.0f, 1.0f}}, "identity");

  // Flat tangents give smoothstep: 3s^2 - 2s^3.
  const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
  ExpectSamples(easeInOut, {{0.0f, 0.0f}, {0.5f, 1.5625f}, {1.0f, 5.0f}, {1.5f, 8.4375f}, {2.0f, 10.0f}},
                "easeInOut");

  const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
  ExpectSamples(line, {{1.0f, 2.0f}, {1.5f, 3.0f}, {2.0f, 4.0f}, {3.0f, 6.0f}}, "linear");

  ExpectSamples(AnimationCurve::Constant(0.0f, 1.0f, 0.7f), {{0.0f, 0.7f}, {0.5f, 0.7f}, {1.0f, 0.7f}},
                "constant");
}

// Past the ends the curve is a straight line along the tangent that faces the keys: the last
// key's in-tangent, the first key's out-tangent. The outward tangents of these curves are 0 or
// differ from the inner ones, so a curve that used them (or held its end values) fails here.
TEST(AnimationCurveTest, ContinuesPastItsEndsAlongTheInnerTangents) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    AnimationCurve curve;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      // The default curve of a UI tween: an eased value above 1 or below 0 passes through.
      {"identity",
       AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}),
       {{-1.0f, -1.0f}, {-0.1f, -0.1f}, {1.1f, 1.1f}, {2.0f, 2.0f}}},
      {"linear", AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f), {{0.0f, 0.0f}, {9.0f, 18.0f}}},
      // Different slopes on the two sides of each key: out 2 at the start, in 0.5 at the end.
      {"mixed tangents",
       AnimationCurve({{0.0f, 1.0f, -7.0f, 2.0f}, {2.0f, 3.0f, 0.5f, 9.0f}}),
       {{-1.0f, -1.0f}, {-0.5f, 0.0f}, {3.0f, 3.5f}, {4.0f, 4.0f}}},
      // Flat inner tangents still hold, as before.
      {"easeInOut", AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f), {{-1.0f, 0.0f}, {3.0f, 10.0f}}},
      {"constant", AnimationCurve::Constant(0.0f, 1.0f, 0.7f), {{-1.0f, 0.7f}, {5.0f, 0.7f}}},
      // A step's infinite tangents hold the end values rather than shooting off to infinity.
      {"step",
       AnimationCurve({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}}),
       {{-2.0f, 1.0f}, {4.0f, 3.0f}}},
      // One key: a constant whatever its tangents say.
      {"one key", AnimationCurve({{0.5f, 4.0f, 3.0f, 3.0f}}), {{-1.0f, 4.0f}, {0.5f, 4.0f}, {9.0f, 4.0f}}},
      // Infinite and NaN times give the end values, never an infinity or a NaN.
      {"non-finite time",
       AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}),
       {{inf, 1.0f}, {-inf, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}}},
  };
  for (const Case& c : cases) {
    for (const Sample& s : c.samples) {
      EXPECT_NEAR(c.curve.Evaluate(s.time), s.expected, 1e-5f) << c.name << " at " << s.time;
    }
  }
}

TEST(AnimationCurveTest, MultipleSegmentsUseTheirOwnKeys) {
  AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // A third key with flat tangents: the second segment is a smoothstep from 1 down to 0.
  curve.AddKey(Keyframe{2.0f, 0.0f, 0.0f, 0.0f});
  ExpectSamples(curve, {{0.5f, 0.5f}, {1.0f, 1.0f}, {2.0f, 0.0f}}, "three keys");
  // At s = 0.5 between (1, 1, out 1) and (2, 0, in 0): h00 + h10 = 0.5 + 0.125.
  EXPECT_NEAR(curve.Evaluate(1.5f), 0.625f, 1e-5f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueAsAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}});
  ExpectSamples(step, {{0.0f, 1.0f}, {0.99f, 1.0f}, {1.0f, 3.0f}}, "step");
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);  // empty
  EXPECT_EQ(curve.AddKey(1.0f, 5.0f), 0);
  EXPECT_EQ(curve.Evaluate(-3.0f), 5.0f);  // a single key is a constant
  EXPECT_EQ(curve.AddKey(0.0f, 1.0f), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 9.0f), -1);
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1.0f), -1);
  ASSERT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.Keys()[1].value, 2.0f);
  EXPECT_EQ(curve.Keys()[2].time, 1.0f);

  curve.RemoveKey(1);
  EXPECT_EQ(curve.Length(), 2u);
  LogCapture log;
  curve.RemoveKey(7);
  EXPECT_TRUE(log.Contains("no key at index 7"));
}

TEST(AnimationCurveTest, ConstructorSortsAndDropsDuplicateTimes) {
  LogCapture log;
  const AnimationCurve curve({{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 7.0f}});
  ASSERT_EQ(curve.Length(), 2u);
  EXPECT_EQ(curve.Keys()[1].value, 1.0f);
  EXPECT_TRUE(log.Contains("second key at time 1"));
}

}  // namespace
}  // namespace Engine
