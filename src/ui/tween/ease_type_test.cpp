#include "ui/tween/ease_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace TavUI {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The table's formulas written out independently of the engine's curves, from 0 to 1, in float.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float PolyIn(float t, int n) {
  return std::pow(t, static_cast<float>(n));
}
float PolyOut(float t, int n) {
  const float p = std::pow(t - 1.0f, static_cast<float>(n));
  return n % 2 == 1 ? p + 1.0f : -(p - 1.0f);
}
float PolyInOut(float t, int n) {
  if (2.0f * t < 1.0f) return 0.5f * std::pow(2.0f * t, static_cast<float>(n));
  const float p = std::pow(2.0f * t - 2.0f, static_cast<float>(n));
  return n % 2 == 1 ? 0.5f * (p + 2.0f) : -0.5f * (p - 2.0f);
}

float Reference(int code, float t) {
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: {
      const int n = 2 + code / 3;
      return code % 3 == 0 ? PolyIn(t, n) : code % 3 == 1 ? PolyOut(t, n) : PolyInOut(t, n);
    }
    case 12:
      return -std::cos(t * kPi / 2.0f) + 1.0f;
    case 13:
      return std::sin(t * kPi / 2.0f);
    case 14:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case 15:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case 16:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case 17: {
      const float u = 2.0f * t - 1.0f;
      return 2.0f * t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * u) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * u));
    }
    case 18:
      return -(std::sqrt(1.0f - t * t) - 1.0f);
    case 19:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case 20:
      if (2.0f * t < 1.0f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
      return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case 22:
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
             (1.0f + 1.2f * (1.0f - t));
    case 23:
      return 1.0f - OutBounce(1.0f - t);
    case 24:
      return OutBounce(t);
    case 25:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    case 26:
      return t * t * (2.70158f * t - 1.70158f);
    case 27:
      return (t - 1.0f) * (t - 1.0f) * (2.70158f * (t - 1.0f) + 1.70158f) + 1.0f;
    case 28: {
      const float s = 2.5949094f;
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
      const float v = u - 2.0f;
      return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
    }
    case 29:
      if (t == 0.0f || t == 1.0f) return t;
      return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - 0.075f) * 2.0f * kPi / 0.3f);
    case 30:
      if (t == 0.0f || t == 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * 2.0f * kPi / 0.3f) + 1.0f;
    case 31: {
      if (t == 0.0f || t == 1.0f) return t;
      const float u = 2.0f * t - 1.0f;
      const float a = (u - 0.075f) * 2.0f * kPi / 0.3f;
      if (2.0f * t < 1.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin(a);
      return 1.0f + 0.5f * std::pow(2.0f, -10.0f * u) * std::sin(a);
    }
    default:
      return t;  // 21 linear, 32 punch and unknown codes
  }
}

TEST(EaseTypeTest, EveryCodeMatchesTheEasingTable) {
  const int codes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 99};
  for (const int code : codes) {
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
      const float got = EaseManager::EasingFromType(0.0f, 1.0f, t, static_cast<EaseType>(code));
      EXPECT_NEAR(got, Reference(code, t), 2e-5f) << "code " << code << " at t " << t;
    }
  }
}

TEST(EaseTypeTest, StartAndEndScaleTheEasedValue) {
  // With c = end - start and b = start; a falling range eases downwards.
  EXPECT_NEAR(EaseManager::EasingFromType(10.0f, 20.0f, 0.5f, EaseType::easeInQuad), 12.5f, 1e-5f);
  EXPECT_NEAR(EaseManager::EasingFromType(4.0f, 2.0f, 0.25f, EaseType::linear), 3.5f, 1e-6f);
}

TEST(EaseTypeTest, PinnedValuesOfTheUnusualRows) {
  // The in-exponential is not pinned at 0, the elastic ends are exact, and the unknown codes and
  // punch are linear.
  EXPECT_FLOAT_EQ(EaseManager::EasingFromType(0.0f, 1.0f, 0.0f, EaseType::easeInExpo), 1.0f / 1024.0f);
  EXPECT_FLOAT_EQ(EaseManager::EasingFromType(0.0f, 1.0f, 1.0f, EaseType::easeOutExpo),
                  1.0f - 1.0f / 1024.0f);
  for (const EaseType type :
       {EaseType::easeInElastic, EaseType::easeOutElastic, EaseType::easeInOutElastic}) {
    EXPECT_EQ(EaseManager::EasingFromType(0.0f, 1.0f, 0.0f, type), 0.0f);
    EXPECT_EQ(EaseManager::EasingFromType(0.0f, 1.0f, 1.0f, type), 1.0f);
  }
  EXPECT_EQ(EaseManager::EngineEase(EaseType::punch), Engine::Ease::Linear);
  EXPECT_EQ(EaseManager::EngineEase(static_cast<EaseType>(99)), Engine::Ease::Linear);
  EXPECT_EQ(EaseManager::EngineEase(EaseType::easeInOutElastic), Engine::Ease::InOutElasticShortPeriod);
}

}  // namespace
}  // namespace TavUI
