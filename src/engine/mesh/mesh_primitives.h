#pragma once
// Shape generators for meshes built from primitives. Every shape is centred on the origin, its
// axis (where it has one) along Y, with outward normals and front faces outside. Closed shapes
// enclose their volume: every edge is shared by two triangles once equal positions are merged.
//
// Segment counts are clamped to kMinSegments..kMaxSegments (rings to kMinRings..kMaxRings) with a
// log line. Normals are smooth across edges whose faces meet at less than smoothAngle degrees and
// split (a hard edge) elsewhere.
//
// Round shapes are cut with their corners on the ideal surface unless `straddle` is set: then the
// corners move out so that each facet's middle lies as far inside the surface as its corners lie
// outside, and a coarse cut strays half as far from the round shape as an inscribed one.

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/mesh_geometry.h"

namespace Engine {

inline constexpr int kMinSegments = 3;
inline constexpr int kMaxSegments = 256;
inline constexpr int kMinRings = 2;
inline constexpr int kMaxRings = 128;
inline constexpr float kDefaultSmoothAngle = 40.0f;

// 24 vertices (4 a face, flat normals), 12 triangles.
MeshGeometry MakeBox(Vector3 size);
// A UV sphere of `rings` bands between the poles, squashed to the radii.
MeshGeometry MakeEllipsoid(Vector3 radii, int segments, int rings, bool straddle = false);
MeshGeometry MakeSphere(float radius, int segments, int rings, bool straddle = false);
// Total height (at least 2 * radius) along Y; `rings` bands per half sphere.
MeshGeometry MakeCapsule(float radius, float height, int segments, int rings, bool straddle = false);
// A closed cylinder or, with different radii, a frustum; a top radius of 0 makes a cone.
MeshGeometry MakeCylinder(float bottomRadius, float topRadius, float height, int segments,
                          bool straddle = false);
MeshGeometry MakeCone(float radius, float height, int segments, bool straddle = false);
// A ring around Y: radius to the tube's centre, tubeRadius of the tube.
MeshGeometry MakeTorus(float radius, float tubeRadius, int segments, int tubeSegments, bool straddle = false);

struct LatheOptions {
  int segments = 24;
  float smoothAngle = kDefaultSmoothAngle;
  // The profile's last point joins its first (a torus-like ring).
  bool closedLoop = false;
  // Open ends away from the axis get flat discs.
  bool caps = true;
  // Round the axis only: every ring's corners move out (see above); the profile stays.
  bool straddle = false;
};

// How far straddling corners move out on an arc cut into pieces of `pieceRadians`: the factor
// on the radius that puts the chord's middle as far inside the circle as its ends lie outside.
float StraddleScale(float pieceRadians);
// A profile of (radius, y) points revolved about Y. A point with radius 0 is a pole; negative
// radii are clamped to 0 (logged). Empty when fewer than two distinct points remain.
MeshGeometry MakeLathe(std::span<const Vector2> profile, const LatheOptions& options);

// A flat outline of (x, y) points extruded along Z over depth (from -depth/2 to depth/2), with
// flat faces front and back. Empty (logged) when the outline crosses itself or has no area.
MeshGeometry MakeExtrusion(std::span<const Vector2> outline, float depth,
                           float smoothAngle = kDefaultSmoothAngle);

// Outlines for MakeExtrusion, counter-clockwise, centred on the origin.
// A star of `points` tips pointing up first.
std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius);
// A heart `width` wide, its tip down, from `segments` samples of the classic parametric curve.
std::vector<Vector2> HeartOutline(float width, int segments);

}  // namespace Engine
