#include "game/kind_sharing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace Game {
namespace {

// Kinds numbered 0..count-1, so a share shows which items it took and in which order.
std::vector<MatchType> Numbered(int count) {
  std::vector<MatchType> kinds;
  for (int number = 0; number < count; ++number)
    kinds.push_back(static_cast<MatchType>(number));
  return kinds;
}

std::vector<std::vector<int>> AsNumbers(const std::vector<std::vector<MatchType>>& shares) {
  std::vector<std::vector<int>> numbers;
  for (const auto& share : shares) {
    numbers.emplace_back();
    for (const MatchType kind : share)
      numbers.back().push_back(static_cast<int>(kind));
  }
  return numbers;
}

struct ShareCase {
  const char* name;
  int count;
  std::vector<int> weights;
  std::vector<std::vector<int>> expected;
  const char* logged;  // a line the case must log, or null
};

class KindSharingTest : public testing::TestWithParam<ShareCase> {};

TEST_P(KindSharingTest, SharesByWeight) {
  const ShareCase& c = GetParam();
  Engine::LogCapture log;
  EXPECT_EQ(AsNumbers(ShareKinds(Numbered(c.count), c.weights)), c.expected);
  if (c.logged != nullptr) {
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KindSharingTest,
    testing::Values(ShareCase{"OneSpaceTakesAllInOrder", 4, {5}, {{0, 1, 2, 3}}, nullptr},
                    // The integer part of 4.5; the last space walks back from the end of the list.
                    ShareCase{"EvenWeightsOverNine", 9, {1, 1}, {{0, 1, 2, 3}, {8, 7, 6, 5, 4}}, nullptr},
                    ShareCase{"ThreeSpaces", 10, {1, 2, 2}, {{0, 1}, {2, 3, 4, 5}, {9, 8, 7, 6}}, nullptr},
                    // 1/3 in float times 3 is a hair above 1: each still takes exactly one.
                    ShareCase{"ThirdsOfThree", 3, {1, 1, 1}, {{0}, {1}, {2}}, nullptr},
                    ShareCase{"ZeroWeightTakesNothing", 4, {0, 1}, {{}, {3, 2, 1, 0}}, nullptr},
                    ShareCase{"AllZeroShareEqually", 6, {0, 0}, {{0, 1, 2}, {5, 4, 3}}, "weights sum to 0"},
                    ShareCase{"NegativeCountsAsZero", 4, {-3, 1}, {{}, {3, 2, 1, 0}}, "below 0"},
                    ShareCase{"NoKinds", 0, {1, 1}, {{}, {}}, nullptr},
                    ShareCase{"NoSpaces", 3, {}, {}, "no spawn space"}),
    [](const testing::TestParamInfo<ShareCase>& param) { return param.param.name; });

TEST(WeightShareTest, IsAFloatShareOrAnEqualOne) {
  EXPECT_FLOAT_EQ(WeightShare(1, 4, 3), 0.25f);
  EXPECT_FLOAT_EQ(WeightShare(0, 0, 4), 0.25f);
  EXPECT_FLOAT_EQ(WeightShare(0, 0, 0), 0.0f);
}

}  // namespace
}  // namespace Game
