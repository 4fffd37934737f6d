#pragma once
// MathUtility: frame-driven interpolation and per-axis angle steps.
//
//   float timer = 0;                      // kept by the caller
//   void Update() { alpha = MathUtility::UniformLerp(0.0f, 1.0f, timer, 0.5f); }
//
// Called once a frame, UniformLerp moves from `from` to `to` in `time` seconds of scaled time.

#include "engine/math/math.h"

namespace DovelUtility {

class MathUtility {
 public:
  MathUtility() = delete;

  // Adds this frame's scaled delta time to timer, then interpolates at timer / time clamped to
  // 0..1. A time of 0 or less is there at once.
  static float UniformLerp(float from, float to, float& timer, float time);
  static Engine::Vector3 UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time);
  // Normalised linear interpolation along the shorter arc.
  static Engine::Quaternion UniformLerp(const Engine::Quaternion& from, const Engine::Quaternion& to,
                                        float& timer, float time);

  // Each component steps toward its target angle (degrees) by at most t, the shorter way round.
  static Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t);
};

}  // namespace DovelUtility
