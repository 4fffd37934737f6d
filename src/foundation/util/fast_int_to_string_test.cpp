/*
 * Checks that cached and freshly formatted numbers read the same, so that callers cannot tell
 * which way a text was made.
 */
#include "foundation/util/fast_int_to_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(FastIntToStringTest, GivesTheOrdinaryTextInsideAndOutsideTheCache) {
  struct Case {
    int value;
    bool cached;
    const char* text;
  };
  // The pairs 100/101 and -100/-101 sit on either side of the cache limits, where an off-by-one
  // would show.
  const Case cases[] = {
      {0, true, "0"},
      {7, true, "7"},
      {-7, true, "-7"},
      {100, true, "100"},
      {-100, true, "-100"},
      {101, false, "101"},
      {-101, false, "-101"},
      {INT_MAX, false, "2147483647"},
      {INT_MIN, false, "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FastIntToString::IsCached(c.value), c.cached);
    EXPECT_EQ(FastIntToString::ToStringFast(c.value), c.text);
  }
}

// Walks the whole range, both ends included, because a shifted cache index would return a
// neighbour's text.
TEST(FastIntToStringTest, EveryCachedTextMatchesTheDecimalText) {
  for (int i = FastIntToString::kCachedMin; i <= FastIntToString::kCachedMax; ++i)
    EXPECT_EQ(FastIntToString::ToStringFast(i), std::to_string(i));
}

}  // namespace
