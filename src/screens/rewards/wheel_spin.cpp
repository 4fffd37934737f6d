/*
 * Does the wheel's arithmetic without any engine types: weights pick a sector, the sector gives an
 * end angle, and WheelSpin eases from the start angle to it. The caller steps the spin with each
 * frame's time until Running turns false.
 */
#include "screens/rewards/wheel_spin.h"

#include <algorithm>

namespace Screens::Rewards {

int TotalWeight(std::span<const int> weights) {
  int total = 0;
  // Negative weights count as 0 here and in SectorForDraw; the two must agree, or a draw below the
  // total could miss its band.
  for (const int weight : weights)
    total += std::max(weight, 0);
  return total;
}

int SectorForDraw(std::span<const int> weights, int r) {
  if (weights.empty()) return 0;
  int band = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const int weight = std::max(weights[i], 0);
    // Weights 2, 0, 3 give the bands [0, 2), [2, 2) and [2, 5), so 1 picks sector 0, 2 picks
    // sector 2, and the empty band is never hit.
    if (band <= r && r < band + weight) return static_cast<int>(i);
    band += weight;
  }
  return static_cast<int>(weights.size()) - 1;
}

float FinalAngle(int sector) {
  // A sector out of range is clamped to the nearest one. Sector 2 ends at 120 + 1800 = 1920.
  const int index = std::clamp(sector, 0, static_cast<int>(kSectorAngles.size()) - 1);
  return kSectorAngles[static_cast<std::size_t>(index)] + 360.0f * kTurnRounds;
}

float Smootherstep(float t) {
  const float x = std::clamp(t, 0.0f, 1.0f);
  return x * x * x * (x * (6.0f * x - 15.0f) + 10.0f);
}

void WheelSpin::Start(float startAngle, float finalAngle) {
  start_ = startAngle;
  final_ = finalAngle;
  elapsed_ = 0.0f;
  running_ = true;
}

float WheelSpin::Step(float dt) {
  if (!running_) return final_;
  // A negative dt counts as 0, so time never runs back.
  elapsed_ += std::max(dt, 0.0f);
  if (elapsed_ >= kSpinSeconds) {
    running_ = false;
    // Returns the stored end angle itself, not an interpolated one, so no rounding error is left
    // at the end.
    return final_;
  }
  const float s = Smootherstep(elapsed_ / kSpinSeconds);
  // Rounding must not carry the wheel past its end before the end comes.
  return std::clamp(start_ + (final_ - start_) * s, std::min(start_, final_), std::max(start_, final_));
}

}  // namespace Screens::Rewards
