#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace Engine {
namespace {

bool IsUsable(const Keyframe& key) {
  return std::isfinite(key.time) && std::isfinite(key.value);
}

// Cubic Hermite between two keys; s is the 0..1 position inside the segment.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  // An infinite tangent on either side is the editors' way of asking for a step: hold a's value.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// The straight line through key with the given slope; an infinite slope (a step) holds the value.
float Continue(const Keyframe& key, float slope, float time) {
  if (!std::isfinite(slope) || !std::isfinite(time)) return key.value;
  return key.value + slope * (time - key.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (const Keyframe& key : keys) {
    if (!IsUsable(key)) {
      Log::Warning("[AnimationCurve] dropped a key with a non-finite time or value");
    } else if (!keys_.empty() && keys_.back().time == key.time) {
      Log::Warning("[AnimationCurve] dropped a second key at time {}", key.time);
    } else {
      keys_.push_back(key);
    }
  }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (std::isnan(time)) return first.value;
  // With one key the two continuations would disagree about the slope; a constant is what a
  // one-key curve means.
  if (keys_.size() == 1) return first.value;
  if (time <= first.time) return Continue(first, first.outTangent, time);
  if (time >= last.time) return Continue(last, last.inTangent, time);
  // First key strictly after time; the segment is (it - 1, it).
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!IsUsable(key)) {
    Log::Warning("[AnimationCurve] refused a key with a non-finite time or value");
    return -1;
  }
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) {
    Log::Warning("[AnimationCurve] no key at index {} to remove", index);
    return;
  }
  keys_.erase(keys_.begin() + index);
}

}  // namespace Engine
