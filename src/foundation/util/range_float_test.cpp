/*
 * Checks the half-open bounds of RangeFloat and the spread of its random values.
 */
#include "foundation/util/range_float.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace DovelUtility {
namespace {

TEST(RangeFloatTest, InsideRangeIncludesMinAndExcludesMax) {
  const RangeFloat range(1.0f, 2.0f);
  struct Case {
    float value;
    bool inside;
  };
  for (const Case& c :
       {Case{1.0f, true}, Case{1.5f, true}, Case{2.0f, false}, Case{0.99f, false}, Case{3.0f, false}}) {
    EXPECT_EQ(range.InsideRange(c.value), c.inside) << c.value;
  }
}

TEST(RangeFloatTest, RandomStaysBetweenTheEnds) {
  // A fixed seed keeps the spread checks below repeatable.
  Engine::Random::Global().Seed(7);
  const RangeFloat range(-3.0f, 5.0f);
  // Each extreme starts at the opposite end of the span, so the first draws replace it.
  float lowest = 5.0f;
  float highest = -3.0f;
  for (int i = 0; i < 1000; ++i) {
    const float value = range.Random();
    ASSERT_GE(value, -3.0f);
    // A draw equal to max passes here, although InsideRange would reject it.
    ASSERT_LE(value, 5.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, -2.5f);  // spread over the span, not stuck at one end
  EXPECT_GT(highest, 4.5f);
}

}  // namespace
}  // namespace DovelUtility
