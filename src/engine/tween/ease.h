#pragma once
// Easing curves: pure functions that shape a tween's progress t (0..1) into the eased progress.
//
// The standard set follows Robert Penner's equations: every one of them gives exactly 0 at t = 0
// and 1 at t = 1, while Back and Elastic overshoot in between. The last group holds the variants
// that the UI tweener's easing table names, whose formulas differ from the standard ones in small
// ways the UI relies on (see each comment).
//
// Value tweens default to OutQuad; sequences default to Linear (their ease reshapes their clock).

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,  // overshoot 1.70158 (InOutBack scales it by 1.525)
  OutBack,
  InOutBack,
  InElastic,  // amplitude 1, period 0.3
  OutElastic,
  InOutElastic,  // amplitude 1, period 0.45
  InBounce,
  OutBounce,
  InOutBounce,

  // --- Variants named by the UI tweener's easing table ---
  // Overshoots a little past 1 and settles back: sin(t·π·(0.2 + 2.5·t³))·(1 − t)^2.2 + t, times
  // (1 + 1.2·(1 − t)).
  Spring,
  // The plain exponentials without the ends pinned: InExpoUnpinned(0) = 2^-10, OutExpoUnpinned(1)
  // = 1 − 2^-10, InOutExpoUnpinned misses both ends by half that.
  InExpoUnpinned,
  OutExpoUnpinned,
  InOutExpoUnpinned,
  // InOutElastic with period 0.3 instead of 0.45: quicker wobbles on both sides.
  InOutElasticShortPeriod,
};

// Number of values of Ease, for tables and loops over all curves.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutElasticShortPeriod) + 1;

// The eased progress at t. t is clamped to 0..1 first (a NaN counts as 0), so callers may pass
// raw ratios; the result may leave 0..1 for the overshooting curves.
float Evaluate(Ease ease, float t);

// The curve's name as written in this enum ("OutQuad"), for log lines; "Unknown" for a value
// outside it.
const char* EaseName(Ease ease);

}  // namespace Engine
