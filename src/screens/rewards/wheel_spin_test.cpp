/*
 * Checks the wheel's arithmetic against the sector table of the wheel module: which sector each
 * draw picks, where a spin ends under different frame lengths, and the shape of the easing. No
 * random source is involved.
 */
#include "screens/rewards/wheel_spin.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "client/lucky_turn_module.h"

namespace Screens::Rewards {
namespace {

// Reads the module's own table, so a changed probability there shows up in the expected totals
// below.
std::array<int, 6> Weights() {
  std::array<int, 6> weights{};
  const auto& sectors = GameClient::LuckyTurnModule::arrTurnData();
  for (std::size_t i = 0; i < weights.size(); ++i)
    weights[i] = sectors[i].Probability;
  return weights;
}

TEST(WheelDrawTest, EveryDrawLandsInTheSectorOfItsBand) {
  const std::array<int, 6> weights = Weights();
  ASSERT_EQ(TotalWeight(weights), 108);
  struct Case {
    int r;
    int sector;
  };
  const int w0 = weights[0];
  // The draws sit on band edges: the last of sector 0, the first of sectors 1 and 2, and 107, the
  // highest draw below 108.
  for (const Case c : {Case{0, 0}, Case{w0 - 1, 0}, Case{w0, 1}, Case{w0 + weights[1], 2}, Case{107, 5}}) {
    EXPECT_EQ(SectorForDraw(weights, c.r), c.sector) << "r = " << c.r;
  }
  // Over every draw each sector comes up as often as its weight says (40 of 108 for sector 1, 3 for sector
  // 2).
  std::array<int, 6> counts{};
  for (int r = 0; r < 108; ++r)
    ++counts[static_cast<std::size_t>(SectorForDraw(weights, r))];
  EXPECT_EQ(counts, weights);
}

TEST(WheelSpinTest, TheLastStepLandsOnTheEndAngleHoweverLongItIs) {
  struct Case {
    const char* name;
    std::vector<float> steps;
  };
  // 240 steps of 1/60 make 4 seconds, and the 241st covers rounding in the sum. The hitch case
  // stands at 3.99 before its last step, which carries it past the end.
  const std::vector<Case> cases = {
      {"even frames", std::vector<float>(241, 1.0f / 60.0f)},
      {"a hitch before the end", {1.0f, 1.0f, 1.5f, 0.49f, 0.5f}},
      {"one long frame", {10.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WheelSpin spin;
    spin.Start(180.0f, FinalAngle(2));
    float angle = 180.0f;
    float previous = angle;
    for (const float dt : c.steps) {
      if (!spin.Running()) break;
      angle = spin.Step(dt);
      EXPECT_GE(angle, previous) << "the wheel never turns back";
      previous = angle;
    }
    EXPECT_FALSE(spin.Running());
    // Exact equality holds because the last step returns the end angle unchanged.
    EXPECT_EQ(angle, 120.0f + 1800.0f);
  }
}

TEST(WheelSpinTest, TheTurnEasesInAndOut) {
  EXPECT_EQ(Smootherstep(0.0f), 0.0f);
  EXPECT_EQ(Smootherstep(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Smootherstep(0.5f), 0.5f);
  // At 0.1 the curve gives 0.001 * 8.56 = 0.00856, far below the 0.1 of a linear turn.
  EXPECT_LT(Smootherstep(0.1f), 0.01f);
  EXPECT_EQ(Smootherstep(-1.0f), 0.0f);
  EXPECT_EQ(Smootherstep(2.0f), 1.0f);
}

}  // namespace
}  // namespace Screens::Rewards
