#pragma once
// The lucky wheel's arithmetic, apart from its dialog: which sector a drawn number picks, the
// angle a spin ends at and the wheel's angle at each moment of the spin. The spin ends on time,
// and its last step lands exactly on the end angle, so the sector under the pointer is always
// the one that pays, however long the last frame was.

#include <array>
#include <span>

namespace Screens::Rewards {

inline constexpr std::array<float, 6> kSectorAngles = {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f};
inline constexpr int kTurnRounds = 5;
inline constexpr float kSpinSeconds = 4.0f;

// The sum of the weights.
int TotalWeight(std::span<const int> weights);
// The sector whose running band [b, b + weight) holds r; the last sector for r past the total
// (which a draw below the total never gives) and 0 for no sectors.
int SectorForDraw(std::span<const int> weights, int r);
// The angle a spin to the sector ends at: its angle plus five full rounds.
float FinalAngle(int sector);
// 6t^5 - 15t^4 + 10t^3 of t clamped to 0..1.
float Smootherstep(float t);

// One spin from startAngle to finalAngle over kSpinSeconds of unscaled time.
class WheelSpin {
 public:
  void Start(float startAngle, float finalAngle);
  // Advances by dt; answers the wheel's angle for this frame. The step that reaches the time
  // answers finalAngle and ends the spin.
  float Step(float dt);
  bool Running() const { return running_; }
  float Elapsed() const { return elapsed_; }

 private:
  float start_ = 0.0f;
  float final_ = 0.0f;
  float elapsed_ = 0.0f;
  bool running_ = false;
};

}  // namespace Screens::Rewards
