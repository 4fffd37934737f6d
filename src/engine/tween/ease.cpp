/*
 * Maps progress between 0 and 1 to an eased value. Evaluate clamps the input once and then picks a
 * formula, so the helpers can rely on that range; EaseName gives the matching label. There is no
 * state. Results may leave 0..1 for the back, elastic and spring curves, and the unpinned ones do
 * not meet both ends exactly. A new ease needs a case in both switches.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1, near t = 0.42, before it rises.
constexpr float kBackOvershoot = 1.70158f;
// Each half of InOutBack is scaled by 0.5, so a larger constant is needed to keep the dip at about
// 0.1.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// OutBounce turned by half a turn: time and value are both reversed.
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

// Penner's elastic with amplitude 1: the phase shift s = period / 4 makes the wave start at 0.
float InElastic(float t, float period) {
  // Pins the start: with period 0.3 the formula gives about -0.0005 at t = 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = period / 4.0f;
  const float u = t - 1.0f;
  return -std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / period);
}

float OutElastic(float t, float period) {
  if (t <= 0.0f) return 0.0f;
  // Pins the end, where the decaying wave would still leave about 1.0005 for period 0.3.
  if (t >= 1.0f) return 1.0f;
  const float s = period / 4.0f;
  return std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float InOutElastic(float t, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = period / 4.0f;
  // Runs from -1 to 1. At u = 0 the wave is -1, so the first half ends at 0.5 and the second
  // starts at -0.5 + 1 = 0.5, without a jump.
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - s) * 2.0f * kPi / period);
  if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
  return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Polynomial eases of degree n, written once for all degrees.
float InPower(float t, int n) {
  return std::pow(t, static_cast<float>(n));
}
// InPower reversed in time and value: for n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int n) {
  const float u = 1.0f - t;
  return 1.0f - std::pow(u, static_cast<float>(n));
}
float InOutPower(float t, int n) {
  // Both halves reach 0.5 at t = 0.5 for any degree, so the curve has no jump there.
  if (t < 0.5f) return 0.5f * std::pow(2.0f * t, static_cast<float>(n));
  return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, static_cast<float>(n));
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // !(t > 0) also catches NaN, which would otherwise poison every value the tween writes.
  if (!(t > 0.0f)) t = 0.0f;
  // With both clamps done, the cases may compare t with exactly 0 and 1, and the square roots
  // below never get a negative argument.
  if (t > 1.0f) t = 1.0f;

  // Each case returns, so only a value outside the enumerators, such as one cast from an integer,
  // reaches the warning below.
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // Without the pin the curve would start at 2^-10, about 0.001.
      return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
      // Without the pin it would stop at about 0.999, short of the target.
      return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t == 0.0f || t == 1.0f) return t;
      if (t < 0.5f) return 0.5f * std::exp2(10.0f * (2.0f * t - 1.0f));
      return 0.5f * (2.0f - std::exp2(-10.0f * (2.0f * t - 1.0f)));
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      const float u = 2.0f * t;
      // At u = 1 this half gives 0.5, and so does the other with v = -1.
      if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
      const float v = u - 2.0f;
      return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // Passes the target, peaking at about 1.1 near t = 0.58, and then settles back to 1.
      return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
      const float s = kBackInOutOvershoot;
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
      const float v = u - 2.0f;
      return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
    }
    case Ease::InElastic:
      return InElastic(t, 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, 0.3f);
    case Ease::InOutElastic:
      // A longer period than the 0.3 of the one-sided curves, so the wave swings fewer times.
      return InOutElastic(t, 0.45f);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a whole bounce at double speed and half height; the second is raised by
      // 0.5.
      if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
      return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    case Ease::Spring: {
      const float u = 1.0f - t;
      // The base u must not be negative, as pow with exponent 2.2 would return NaN; the clamp
      // ensures that. At t = 0.5 the result is already about 1.05, and at t = 1 the sine term
      // vanishes and leaves exactly 1.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(u, 2.2f) + t) * (1.0f + 1.2f * u);
    }
    case Ease::InExpoUnpinned:
      // Starts at about 0.001 instead of 0, but ends exactly on 1.
      return std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpoUnpinned:
      // Ends at about 0.999, so a caller that needs the exact end value must set it itself.
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpoUnpinned: {
      // Running from -1 to 1, it gives about 0.0005 at the start and 0.9995 at the end.
      const float u = 2.0f * t - 1.0f;
      if (u < 0.0f) return 0.5f * std::exp2(10.0f * u);
      return 0.5f * (2.0f - std::exp2(-10.0f * u));
    }
    case Ease::InOutElasticShortPeriod:
      return InOutElastic(t, 0.3f);
  }
  // The fallback returns the clamped t, so even an unknown ease stays within 0..1.
  Log::Warning("[Tween] unknown ease {}, using Linear", static_cast<int>(ease));
  return t;
}

// Returns string literals, so the pointer stays valid for the whole run and must not be freed. The
// result is never null: an unlisted value gives "Unknown", without a log line.
const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InSine:
      return "InSine";
    case Ease::OutSine:
      return "OutSine";
    case Ease::InOutSine:
      return "InOutSine";
    case Ease::InQuad:
      return "InQuad";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::InCubic:
      return "InCubic";
    case Ease::OutCubic:
      return "OutCubic";
    case Ease::InOutCubic:
      return "InOutCubic";
    case Ease::InQuart:
      return "InQuart";
    case Ease::OutQuart:
      return "OutQuart";
    case Ease::InOutQuart:
      return "InOutQuart";
    case Ease::InQuint:
      return "InQuint";
    case Ease::OutQuint:
      return "OutQuint";
    case Ease::InOutQuint:
      return "InOutQuint";
    case Ease::InExpo:
      return "InExpo";
    case Ease::OutExpo:
      return "OutExpo";
    case Ease::InOutExpo:
      return "InOutExpo";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutCirc:
      return "OutCirc";
    case Ease::InOutCirc:
      return "InOutCirc";
    case Ease::InBack:
      return "InBack";
    case Ease::OutBack:
      return "OutBack";
    case Ease::InOutBack:
      return "InOutBack";
    case Ease::InElastic:
      return "InElastic";
    case Ease::OutElastic:
      return "OutElastic";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InBounce:
      return "InBounce";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::InOutBounce:
      return "InOutBounce";
    case Ease::Spring:
      return "Spring";
    case Ease::InExpoUnpinned:
      return "InExpoUnpinned";
    case Ease::OutExpoUnpinned:
      return "OutExpoUnpinned";
    case Ease::InOutExpoUnpinned:
      return "InOutExpoUnpinned";
    case Ease::InOutElasticShortPeriod:
      return "InOutElasticShortPeriod";
  }
  return "Unknown";
}

}  // namespace Engine
