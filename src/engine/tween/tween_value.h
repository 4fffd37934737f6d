#pragma once
// TweenValue<T>: how a tween mixes values of type T. Defined for float, Vector2, Vector3,
// Vector4, Color (per channel) and Quaternion (spherical, so rotations keep their speed).
//
// - Lerp(a, b, t): the value at progress t; t may leave 0..1 for overshooting eases.
// - Offset(base, by): the end of a relative tween that moves base by `by` (rotations: base * by).
// - Shift(value, start, end, loops): value moved on by `loops` times the change start -> end,
//   for incremental loops.

#include <concepts>
#include <cstdint>

#include "engine/math/math.h"

namespace Engine {

template <typename T>
struct TweenValue;

namespace detail {
template <typename T>
struct LinearTweenValue {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Offset(const T& base, const T& by) { return base + by; }
  static T Shift(const T& value, const T& start, const T& end, std::int64_t loops) {
    return value + (end - start) * static_cast<float>(loops);
  }
};
}  // namespace detail

template <>
struct TweenValue<float> : detail::LinearTweenValue<float> {};
template <>
struct TweenValue<Vector2> : detail::LinearTweenValue<Vector2> {};
template <>
struct TweenValue<Vector3> : detail::LinearTweenValue<Vector3> {};
template <>
struct TweenValue<Vector4> : detail::LinearTweenValue<Vector4> {};

template <>
struct TweenValue<Color> {
  static Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
  static Color FromVector(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    return FromVector(TweenValue<Vector4>::Lerp(ToVector(a), ToVector(b), t));
  }
  static Color Offset(const Color& base, const Color& by) {
    return FromVector(ToVector(base) + ToVector(by));
  }
  static Color Shift(const Color& value, const Color& start, const Color& end, std::int64_t loops) {
    return FromVector(TweenValue<Vector4>::Shift(ToVector(value), ToVector(start), ToVector(end), loops));
  }
};

template <>
struct TweenValue<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
  static Quaternion Offset(const Quaternion& base, const Quaternion& by) { return base * by; }
  static Quaternion Shift(const Quaternion& value, const Quaternion& start, const Quaternion& end,
                          std::int64_t loops) {
    const Quaternion step = glm::normalize(end * glm::inverse(start));
    const float angle = glm::angle(step) * static_cast<float>(loops);
    return glm::normalize(glm::angleAxis(angle, glm::axis(step)) * value);
  }
};

// The types a ValueTween can animate.
template <typename T>
concept Tweenable = requires(const T& a, float t, std::int64_t n) {
  { TweenValue<T>::Lerp(a, a, t) } -> std::same_as<T>;
  { TweenValue<T>::Offset(a, a) } -> std::same_as<T>;
  { TweenValue<T>::Shift(a, a, a, n) } -> std::same_as<T>;
};

}  // namespace Engine
