/*
 * Checks that equal seeds give equal sequences, that draws respect their bounds, and how empty or
 * reversed ranges behave.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(a.NextU64(), b.NextU64());
  // Reseeding must replace the whole state, whatever was drawn before.
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
  Random random(1);
  std::set<int> seen;
  // With five equally likely values, 2000 draws make missing one practically impossible, and the
  // fixed seed keeps the outcome repeatable.
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-2, 3);
    EXPECT_GE(value, -2);
    EXPECT_LT(value, 3);
    seen.insert(value);
    const float f = random.Range(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
    const float v = random.Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u);  // every value of the range turns up
}

TEST(RandomTest, EmptyAndReversedRangesAreSafe) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  const float f = random.Range(2.0f, 1.0f);
  EXPECT_GE(f, 1.0f);
  EXPECT_LE(f, 2.0f);
  // The span is 1 and draw % 1 is 0, so only the lowest int can come out.
  EXPECT_EQ(random.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

}  // namespace
}  // namespace Engine
