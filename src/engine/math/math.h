#pragma once
// The engine's maths vocabulary: GLM vectors and quaternions under the names game code uses,
// plus colours, rectangles and the scalar and rotation helpers the game calls.
//
// Conventions (the same everywhere in the engine):
// - Left-handed coordinates, Y up, Z forward, X right. Units are metres in the 3D scene and
//   canvas units (reference pixels) in the UI.
// - Angles taken or returned by these helpers are in degrees unless a name says otherwise.
// - Euler angles (x, y, z) rotate about Z first, then X, then Y: q = qY * qX * qZ. Euler angles
//   read back from a rotation lie in [0, 360).
// - Rotations are the usual right-hand-rule quaternions of GLM; in left-handed coordinates a
//   positive angle therefore turns clockwise when seen from the axis' positive end. So a yaw of +90
//   turns forward (0, 0, 1) into right (1, 0, 0), a pitch of +90 turns forward into down.
//
// GLM's own configuration macros (GLM_FORCE_...) must be the same in every file, so none is
// defined here; a project-wide one belongs on the build target. Without GLM_FORCE_CTOR_INIT a
// default-constructed vector or quaternion is uninitialised: always give a starting value.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // constructed as Quaternion(w, x, y, z)
using Matrix4 = glm::mat4;     // column-major: m[column][row]

// The named directions of the left-handed, Y-up frame.
inline constexpr Vector3 kVector3Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kVector3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kVector3Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 kVector3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kVector3Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kVector3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kVector3Left{-1.0f, 0.0f, 0.0f};
inline const Quaternion kQuaternionIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// A colour with float channels, nominally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static const Color white;
  static const Color black;
  static const Color clear;  // transparent black
  static const Color red;
  static const Color green;
  static const Color blue;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};

// A colour with byte channels, 0..255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // Channels outside 0..1 are clamped; each channel rounds to the nearest byte.
  static Color32 FromColor(const Color& color);
  Color ToColor() const;

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// An axis-aligned rectangle: (x, y) is its minimum corner (bottom-left in the UI, where y goes up).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Position() const { return {x, y}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Inclusive of the minimum edges, exclusive of the maximum ones, so tiled rects never share a point.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Scalar helpers with the game's usual semantics.
namespace Mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.17549435e-38f;  // smallest normal float

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// t is clamped to 0..1.
float Lerp(float from, float to, float t);
float LerpUnclamped(float from, float to, float t);
// Where value lies between from and to, clamped to 0..1; 0 when from == to.
float InverseLerp(float from, float to, float value);
// Equality within a tolerance scaled to the operands' magnitude.
bool Approximately(float a, float b);
// Steps current toward target by at most maxDelta without overshooting.
float MoveTowards(float current, float target, float maxDelta);
// The shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// MoveTowards for angles in degrees, taking the shorter way round 360.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Wraps t into [0, length); 0 when length is 0.
float Repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);
// Critically damped spring toward target; velocity carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 3.4e38f);
inline constexpr float Deg2Rad(float degrees) {
  return degrees * kDeg2Rad;
}
inline constexpr float Rad2Deg(float radians) {
  return radians * kRad2Deg;
}

}  // namespace Mathf

// Vector helpers.
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
float Magnitude(Vector3 v);
// The unit vector of v; the zero vector for a (near) zero v instead of NaNs.
Vector3 Normalized(Vector3 v);
Vector3 Lerp(Vector3 from, Vector3 to, float t);  // t clamped to 0..1
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
// Component-wise product (the game's Vector3.Scale).
inline Vector3 Scale(Vector3 a, Vector3 b) {
  return a * b;
}

// Rotation helpers; angles in degrees.
// The rotation of Euler angles (x, y, z): about Z, then X, then Y.
Quaternion QuaternionEuler(Vector3 degrees);
// The Euler angles of a rotation, each in [0, 360); x lies in [0, 90] or [270, 360).
Vector3 QuaternionToEuler(const Quaternion& rotation);
// A rotation by angle about axis; identity for a zero axis.
Quaternion QuaternionAngleAxis(float degrees, Vector3 axis);
// The rotation whose forward is forward and whose up leans toward up; identity for a zero forward
// (logged), a turn toward forward from (0, 0, 1) when forward and up are parallel.
Quaternion LookRotation(Vector3 forward, Vector3 up = kVector3Up);
// Spherical interpolation along the shorter arc, t clamped to 0..1.
Quaternion QuaternionSlerp(const Quaternion& from, const Quaternion& to, float t);
// The angle in degrees between two rotations, 0..180.
float QuaternionAngle(const Quaternion& a, const Quaternion& b);
// Wraps an angle in degrees into [0, 360).
float WrapAngle360(float degrees);

}  // namespace Engine
