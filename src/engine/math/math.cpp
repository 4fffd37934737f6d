/*
 * Implements the scalar, angle, vector and quaternion helpers, the last two on top of glm. Euler
 * and other angles are passed and returned in degrees and become radians only around the
 * trigonometry. The angle helpers build on each other: MoveTowardsAngle uses DeltaAngle, which
 * uses Repeat. Nothing is stored between calls; SmoothDamp keeps its velocity in a variable of the
 * caller's.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace Engine {

// Clamps before scaling, so 1.7 becomes 255 rather than overflowing the byte. Rounding is to
// nearest: 0.5 gives 127.5 and so 128. Bytes that went through ToColor come back unchanged.
Color32 Color32::FromColor(const Color& color) {
  auto toByte = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
  };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Color32::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

namespace Mathf {

// A NaN value fails both comparisons and is returned as NaN.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}

float LerpUnclamped(float from, float to, float t) {
  return from + (to - from) * t;
}

float InverseLerp(float from, float to, float value) {
  // Avoids dividing by zero. A descending range works too: from 10 to 0, the value 2.5 gives -7.5
  // / -10 = 0.75.
  if (from == to) return 0.0f;
  return Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger operand, so 1000000 and 1000000.5 count as equal
  // (tolerance about 1). The kEpsilon term is the floor that keeps comparisons near zero from
  // demanding exact equality.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target here prevents overshoot. A negative maxDelta never passes this test and
  // moves the value away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor, unlike truncation, wraps negative input upwards: -90 with length 360 gives -90 + 360 =
  // 270. The clamp absorbs rounding error at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds the second half of a double-length period back. With length 3, t = 4 gives 3 - |4 - 3| =
  // 2.
  return length - std::fabs(t - length);
}

// The signed shortest turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 by at most 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

// The caller must keep velocity between calls and pass it back, since it carries the spring's
// motion from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // The usual closed-form approximation of a critically damped spring.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling exp. A deltaTime of 0 gives 1, which leaves the value where
  // it is.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits the speed by capping the distance the spring sees. The target is then moved to match,
  // which is why the real one was saved for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // Output equals the target by now, so the motion stops; the condition keeps a zero deltaTime
    // from dividing 0 by 0.
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

}  // namespace Mathf

float Distance(Vector3 a, Vector3 b) {
  return glm::length(a - b);
}
float Distance(Vector2 a, Vector2 b) {
  return glm::length(a - b);
}
float Magnitude(Vector3 v) {
  return glm::length(v);
}

Vector3 Normalized(Vector3 v) {
  float length = glm::length(v);
  // Too short to have a reliable direction, so the result has length 0 instead of 1.
  if (length <= 1e-5f) return kVector3Zero;
  return v / length;
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
  return from + (to - from) * Mathf::Clamp01(t);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  Vector3 delta = target - current;
  float distance = glm::length(delta);
  // The zero test matters when maxDistance is negative, where the division below would otherwise
  // be 0 / 0.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

float WrapAngle360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a tiny negative value plus 360 rounds to exactly 360, which is outside the range.
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

Quaternion QuaternionAngleAxis(float degrees, Vector3 axis) {
  float length = glm::length(axis);
  if (length <= 1e-6f) return kQuaternionIdentity;
  return glm::angleAxis(Mathf::Deg2Rad(degrees), axis / length);
}

Quaternion QuaternionEuler(Vector3 degrees) {
  Quaternion qx = glm::angleAxis(Mathf::Deg2Rad(degrees.x), kVector3Right);
  Quaternion qy = glm::angleAxis(Mathf::Deg2Rad(degrees.y), kVector3Up);
  Quaternion qz = glm::angleAxis(Mathf::Deg2Rad(degrees.z), kVector3Forward);
  // Applied right to left: Z first, then X, then Y. QuaternionToEuler inverts exactly this order,
  // so the two must change together.
  return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
  // With R = Ry(b) Rx(a) Rz(c): R[1][2] = -sin a, R[0][2] = sin b cos a, R[2][2] = cos b cos a,
  // R[1][0] = cos a sin c, R[1][1] = cos a cos c (R[row][column]).
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&m](int row, int column) { return m[column][row]; };
  // Rounding can push the entry slightly past 1, where asin would return NaN.
  float sinX = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Beyond about 89.74 degrees of X, cos a is so near 0 that both arguments of each atan2 below
  // nearly vanish.
  if (std::fabs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Gimbal lock: Y and Z turn about the same axis, so put the whole turn into Y.
    y = std::atan2(-at(2, 0), at(0, 0));
  }
  return {WrapAngle360(Mathf::Rad2Deg(x)), WrapAngle360(Mathf::Rad2Deg(y)), WrapAngle360(Mathf::Rad2Deg(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  float forwardLength = glm::length(forward);
  if (forwardLength <= 1e-6f) {
    Log::Warning("[Math] Look rotation viewing vector is zero");
    return kQuaternionIdentity;
  }
  Vector3 f = forward / forwardLength;
  // The operand order fixes the handedness: Y cross Z gives X. The length is near 0 when up is
  // zero or parallel to forward.
  Vector3 right = glm::cross(up, f);
  float rightLength = glm::length(right);
  if (rightLength <= 1e-6f) {
    // Up gives no sideways direction: take the shortest turn from (0, 0, 1) to forward.
    float cosine = glm::dot(kVector3Forward, f);
    // For opposite directions the sum 1 + cosine and the cross product both vanish, leaving
    // nothing to normalize, so a half turn about Y is chosen.
    if (cosine < -0.999999f) return glm::angleAxis(Mathf::kPi, kVector3Up);
    Vector3 axis = glm::cross(kVector3Forward, f);
    // Normalizing (1 + cosine, cross product) yields the half-angle quaternion without
    // trigonometry. At 90 degrees both parts have length 1 and become 0.707, the cosine and sine
    // of 45.
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
  }
  right /= rightLength;
  Vector3 trueUp = glm::cross(f, right);
  glm::mat3 basis(right, trueUp, f);  // columns: the images of X, Y and Z
  return glm::normalize(glm::quat_cast(basis));
}

Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping the sign makes the interpolation take the shorter
  // way.
  Quaternion target = glm::dot(from, to) < 0.0f ? -to : to;
  return glm::normalize(glm::slerp(from, target, t));
}

float QuaternionAngle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, which keeps the angle within 0 to 180. The cap at
  // 1 protects acos from rounding error.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return Mathf::Rad2Deg(2.0f * std::acos(d));
}

}  // namespace Engine
