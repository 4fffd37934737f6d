#include "foundation/util/math_utility.h"

#include "engine/time/time.h"

namespace DovelUtility {

namespace {

// The fraction a frame-driven lerp has reached after this frame.
float AdvanceFraction(float& timer, float time) {
  timer += Engine::Time::DeltaTime();
  if (time <= 0.0f) return 1.0f;  // also keeps 0 / 0 out
  return Engine::Mathf::Clamp01(timer / time);
}

}  // namespace

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
  return Engine::Mathf::Lerp(from, to, AdvanceFraction(timer, time));
}

Engine::Vector3 MathUtility::UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time) {
  return Engine::Lerp(from, to, AdvanceFraction(timer, time));
}

Engine::Quaternion MathUtility::UniformLerp(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                            float& timer, float time) {
  const float t = AdvanceFraction(timer, time);
  // q and -q are the same rotation; flipping the end keeps the blend on the shorter arc.
  const Engine::Quaternion end = glm::dot(from, to) < 0.0f ? -to : to;
  const Engine::Quaternion blend = from * (1.0f - t) + end * t;
  const float length = glm::length(blend);
  return length > 0.0f ? blend / length : Engine::kQuaternionIdentity;
}

Engine::Vector3 MathUtility::MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t) {
  return {Engine::Mathf::MoveTowardsAngle(from.x, to.x, t), Engine::Mathf::MoveTowardsAngle(from.y, to.y, t),
          Engine::Mathf::MoveTowardsAngle(from.z, to.z, t)};
}

}  // namespace DovelUtility
