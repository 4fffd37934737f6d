#pragma once
// A curve through keyframes, evaluated with cubic Hermite segments: between two keys the value
// runs from the first key's value with its out-tangent to the second key's value with its
// in-tangent. Past its ends the curve goes on as a straight line: after the last key with that
// key's in-tangent, before the first with that key's out-tangent. The tangents used are the ones
// facing the keys, because the outward ones are usually 0 (the identity curve over 0..1 has out 1
// at its start and in 1 at its end) and would freeze an overshooting input at the end value.
// Tweens use a curve as a custom ease (progress 0..1 in, shaped progress out); an eased progress
// that overshoots 1 (back, elastic) keeps overshooting through the curve.

#include <cstddef>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key; an infinite slope holds the value (a step)
};

class AnimationCurve {
 public:
  // An empty curve; it evaluates to 0 everywhere.
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time. Of keys sharing a time only the first is kept
  // (with a warning), and keys with a non-finite time or value are dropped (with a warning).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1): both tangents are the line's slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-curve from (t0, v0) to (t1, v1) with flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // A flat line at value from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float value);

  // The curve's value at time; outside the keys the straight continuation described above (a
  // non-finite end tangent, a step, or an infinite time holds the end value instead). A single key is a
  // constant; a NaN time reads as the first key's time.
  float Evaluate(float time) const;

  // Inserts a key keeping the keys sorted and answers its index; -1 (and nothing added) when a
  // key already sits at that time or the key is not finite.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Out-of-range indices are ignored with a warning.
  void RemoveKey(int index);

  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time, no two at the same time
};

}  // namespace Engine
