/*
 * Generates the geometry of basic shapes. Ellipsoids, capsules, cylinders and tori are written as
 * profiles in (radius, y), which MakeLathe turns round the y axis; boxes and extrusions place
 * their vertices directly. Triangles go through AddTriangle with an outward direction, so the
 * direction must be right while the corner order may be either. Counts out of range are clamped
 * with a warning, and a profile or outline that gives no surface is logged and returns empty
 * geometry. The star and heart outlines run counter-clockwise, as MakeExtrusion needs.
 */
#include "engine/mesh/mesh_primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math/polygon_triangulation.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::kPi;

// Callers that divide by a count or step through it must use the returned value, not the one they
// passed in.
int ClampCount(int value, int low, int high, const char* what) {
  const int clamped = std::clamp(value, low, high);
  if (clamped != value)
    Log::Warning("[Mesh] {} {} outside {}..{}; using {}", what, value, low, high, clamped);
  return clamped;
}

// In degrees, for unit vectors. Rounding can push the dot product just past 1, where acos gives
// NaN, so it is clamped first.
float AngleBetween(Vector2 a, Vector2 b) {
  return Mathf::Rad2Deg(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

// Drops points equal to their predecessor (and a last point equal to the first when it closes).
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> points, bool closed) {
  std::vector<Vector2> kept;
  for (const Vector2& point : points)
    if (kept.empty() || glm::distance(kept.back(), point) > 1e-6f) kept.push_back(point);
  if (closed && kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= 1e-6f) kept.pop_back();
  return kept;
}

// Turns the edge direction a quarter clockwise: an edge going up, (0, 1), gets the normal (1, 0).
// The two points must differ, since a zero-length edge cannot be normalised; callers run
// WithoutRepeats first.
Vector2 EdgeNormal(Vector2 from, Vector2 to) {
  const Vector2 direction = glm::normalize(to - from);
  return {direction.y, -direction.x};  // outward for counter-clockwise outlines
}

// One ring of the lathe: a profile point with the normal its vertices get there.
struct LatheRing {
  Vector2 point;
  Vector2 normal;
  std::uint32_t first = 0;  // its first vertex
};

}  // namespace

// Faces share no vertices, 24 in all, because a corner needs a different normal on each of its
// three faces to keep the edges hard.
MeshGeometry MakeBox(Vector3 size) {
  MeshGeometry geometry;
  const Vector3 half = glm::abs(size) * 0.5f;
  // Each face: its normal and two axes spanning it.
  const struct {
    Vector3 normal, u, v;
  } faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
               {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
               {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  for (const auto& face : faces) {
    // The products are per component: for size (2, 4, 6) the +y face has its centre at (0, 2, 0),
    // u = (1, 0, 0) and v = (0, 0, 3).
    const Vector3 center = face.normal * half;
    const Vector3 u = face.u * half;
    const Vector3 v = face.v * half;
    const std::uint32_t a = geometry.AddVertex(center - u - v, face.normal);
    const std::uint32_t b = geometry.AddVertex(center + u - v, face.normal);
    const std::uint32_t c = geometry.AddVertex(center + u + v, face.normal);
    const std::uint32_t d = geometry.AddVertex(center - u + v, face.normal);
    geometry.AddTriangle(a, b, c, face.normal);
    geometry.AddTriangle(a, c, d, face.normal);
  }
  return geometry;
}

// Facets with their corners on a circle cut inside it. This scale moves the corners out until they
// lie as far outside as the facet middles lie inside. For a piece of 90 degrees it is 2 / (1 +
// 0.7071) = 1.1716: corners at 1.1716, middles at 0.8284, both 0.1716 off the radius.
float StraddleScale(float pieceRadians) {
  return 2.0f / (1.0f + std::cos(pieceRadians * 0.5f));
}

// Makes a unit sphere and stretches it through Append, whose inverse transpose keeps the normals
// right when the radii differ.
MeshGeometry MakeEllipsoid(Vector3 radii, int segments, int rings, bool straddle) {
  rings = ClampCount(rings, kMinRings, kMaxRings, "rings");
  const float out = straddle ? StraddleScale(Mathf::kPi / static_cast<float>(rings)) : 1.0f;
  std::vector<Vector2> profile;
  for (int i = 0; i <= rings; ++i) {
    // From pole to pole, bottom first: 4 rings give -90, -45, 0, 45 and 90 degrees.
    const float latitude = Mathf::kPi * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
    profile.emplace_back(out * std::cos(latitude), out * std::sin(latitude));
  }
  // The cosine at a pole may round to slightly above or below 0. MakeLathe tests for exactly 0 to
  // find a pole and warns about negative radii, so both ends are set outright.
  profile.front().x = 0.0f;
  profile.back().x = 0.0f;
  // A smooth angle of 180 joins the normals at each bend, so the surface shades as one curve.
  MeshGeometry unit = MakeLathe(profile, {segments, 180.0f, false, false, straddle});
  MeshGeometry geometry;
  geometry.Append(unit, glm::scale(Matrix4(1.0f), glm::abs(radii)));
  return geometry;
}

MeshGeometry MakeSphere(float radius, int segments, int rings, bool straddle) {
  return MakeEllipsoid(Vector3(radius), segments, rings, straddle);
}

// Here rings counts the steps of one half sphere, a quarter turn of the profile, and height
// includes both round ends.
MeshGeometry MakeCapsule(float radius, float height, int segments, int rings, bool straddle) {
  rings = ClampCount(rings, kMinRings, kMaxRings, "rings");
  const float out = straddle ? StraddleScale(Mathf::kPi * 0.5f / static_cast<float>(rings)) : 1.0f;
  radius = std::abs(radius);
  // Half the length of the straight wall: radius 0.5 and height 2 give 0.5, so the half spheres
  // are centred at y = -0.5 and 0.5. A height below twice the radius gives 0 and the shape becomes
  // a sphere; MakeLathe then drops the repeated equator point.
  const float straight = std::max(0.0f, std::abs(height) * 0.5f - radius);
  std::vector<Vector2> profile;
  for (int half = 0; half < 2; ++half) {
    const float centre = half == 0 ? -straight : straight;
    for (int i = 0; i <= rings; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rings);
      const float latitude = Mathf::kPi * 0.5f * (half == 0 ? t - 1.0f : t);
      profile.emplace_back(out * radius * std::cos(latitude), centre + out * radius * std::sin(latitude));
    }
  }
  profile.front().x = 0.0f;
  profile.back().x = 0.0f;
  return MakeLathe(profile, {segments, 180.0f, false, false, straddle});
}

// The flat ends are part of the profile, which starts and ends on the axis, so the lathe's own
// caps stay off. With a top radius of 0 the third point already lies on the axis and no fourth is
// added.
MeshGeometry MakeCylinder(float bottomRadius, float topRadius, float height, int segments, bool straddle) {
  const float half = std::abs(height) * 0.5f;
  bottomRadius = std::abs(bottomRadius);
  topRadius = std::abs(topRadius);
  std::vector<Vector2> profile{{0.0f, -half}, {bottomRadius, -half}, {topRadius, half}};
  if (topRadius > 0.0f) profile.emplace_back(0.0f, half);
  return MakeLathe(profile, {segments, kDefaultSmoothAngle, false, false, straddle});
}

MeshGeometry MakeCone(float radius, float height, int segments, bool straddle) {
  return MakeCylinder(radius, 0.0f, height, segments, straddle);
}

MeshGeometry MakeTorus(float radius, float tubeRadius, int segments, int tubeSegments, bool straddle) {
  tubeSegments = ClampCount(tubeSegments, kMinSegments, kMaxSegments, "tube segments");
  tubeRadius = std::abs(tubeRadius);
  radius = std::abs(radius);
  // The tube must stay clear of the axis or the surface would pass through itself: radius 1 with
  // tube radius 1.2 falls back to 0.5. A radius of 0 leaves all profile points equal, and
  // MakeLathe returns empty geometry.
  if (tubeRadius >= radius) {
    Log::Warning("[Mesh] torus tube radius {} reaches the axis (radius {}); using {}", tubeRadius, radius,
                 radius * 0.5f);
    tubeRadius = radius * 0.5f;
  }
  const float tube =
      tubeRadius * (straddle ? StraddleScale(kTwoPi / static_cast<float>(tubeSegments)) : 1.0f);
  std::vector<Vector2> profile;
  // Stops one step short of the full turn, because the closed loop joins the last point to the
  // first.
  for (int i = 0; i < tubeSegments; ++i) {
    const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(tubeSegments);
    profile.emplace_back(radius + tube * std::cos(angle), tube * std::sin(angle));
  }
  return MakeLathe(profile, {segments, 180.0f, true, false, straddle});
}

// Works in stages: tidy and orient the profile, give its points one or two rings of vertices, join
// the rings with bands of triangles, then cap open ends if asked.
MeshGeometry MakeLathe(std::span<const Vector2> profileIn, const LatheOptions& options) {
  MeshGeometry geometry;
  const int segments = ClampCount(options.segments, kMinSegments, kMaxSegments, "segments");
  std::vector<Vector2> profile = WithoutRepeats(profileIn, options.closedLoop);
  bool clamped = false;
  for (Vector2& point : profile) {
    if (point.x < 0.0f) {
      point.x = 0.0f;
      clamped = true;
    }
  }
  if (clamped) Log::Warning("[Mesh] lathe profile has negative radii; clamped to 0");
  // Clamping can make neighbours equal: (-0.2, 1) and (-0.1, 1) both become (0, 1), and an edge
  // between them would have no direction.
  profile = WithoutRepeats(profile, options.closedLoop);
  if (profile.size() < (options.closedLoop ? 3u : 2u)) {
    Log::Error("[Mesh] lathe profile needs at least {} distinct points", options.closedLoop ? 3 : 2);
    return geometry;
  }

  // Normals come out of the edge directions, which must run counter-clockwise in (radius, y)
  // around the enclosed area: an open profile is closed along the axis to find out.
  std::vector<Vector2> loop = profile;
  if (!options.closedLoop) {
    loop.insert(loop.begin(), {0.0f, profile.front().y});
    loop.emplace_back(0.0f, profile.back().y);
  }
  // A flat profile has area 0 and keeps its given order, so a disc drawn from the axis outward
  // faces down and one drawn inward faces up.
  if (SignedDoubleArea(loop) < 0.0f) std::reverse(profile.begin(), profile.end());

  const std::size_t pointCount = profile.size();
  // A band is the strip between two neighbouring points: 4 points make 3 bands when open and 4
  // when closed.
  const std::size_t bandCount = options.closedLoop ? pointCount : pointCount - 1;
  std::vector<Vector2> bandNormals(bandCount);
  for (std::size_t band = 0; band < bandCount; ++band)
    bandNormals[band] = EdgeNormal(profile[band], profile[(band + 1) % pointCount]);

  // Rings: one where the profile bends smoothly, two (one per side) at a hard corner.
  std::vector<LatheRing> rings;
  // For each band, the indices in rings of the rings at its two ends. Neighbouring bands hold the
  // same index where the surface is smooth.
  std::vector<std::size_t> bandStart(bandCount);
  std::vector<std::size_t> bandEnd(bandCount);
  for (std::size_t k = 0; k < pointCount; ++k) {
    const bool hasIn = options.closedLoop || k > 0;
    const bool hasOut = options.closedLoop || k + 1 < pointCount;
    // At the ends of an open profile one of these wraps to an unrelated band; hasIn and hasOut
    // keep it from being used.
    const std::size_t in = (k + bandCount - 1) % bandCount;
    const std::size_t out = k % bandCount;
    const Vector2 point = profile[k];
    auto addRing = [&](Vector2 normal) {
      if (point.x == 0.0f) {
        // On the axis a smooth surface has its normal along the axis.
        const Vector2 axisNormal{0.0f, normal.y >= 0.0f ? 1.0f : -1.0f};
        // A tip too sharp for smoothAngle keeps the slanted normal, which then differs from column
        // to column.
        if (AngleBetween(normal, axisNormal) <= options.smoothAngle) normal = axisNormal;
      }
      rings.push_back({point, normal, 0});
      return rings.size() - 1;
    };
    // At a straight cylinder's lower rim the normals (0, -1) and (1, 0) are 90 degrees apart, so a
    // smoothAngle below 90 gives two rings there. The ends of an open profile also take the other
    // branch, but add one ring.
    if (hasIn && hasOut && AngleBetween(bandNormals[in], bandNormals[out]) <= options.smoothAngle) {
      const std::size_t ring = addRing(glm::normalize(bandNormals[in] + bandNormals[out]));
      bandEnd[in] = ring;
      bandStart[out] = ring;
    } else {
      if (hasIn) bandEnd[in] = addRing(bandNormals[in]);
      if (hasOut) bandStart[out] = addRing(bandNormals[out]);
    }
  }

  auto angleOf = [segments](int column) {
    return kTwoPi * static_cast<float>(column) / static_cast<float>(segments);
  };
  const float out = options.straddle ? StraddleScale(kTwoPi / static_cast<float>(segments)) : 1.0f;
  for (LatheRing& ring : rings) {
    // Column c of a ring is vertex first + c; the triangles below rely on this layout.
    ring.first = static_cast<std::uint32_t>(geometry.positions.size());
    for (int column = 0; column < segments; ++column) {
      const float c = std::cos(angleOf(column));
      const float s = std::sin(angleOf(column));
      // Straddling widens the radius alone, so heights stay as the profile gives them.
      geometry.AddVertex({out * ring.point.x * c, ring.point.y, out * ring.point.x * s},
                         Normalized({ring.normal.x * c, ring.normal.y, ring.normal.x * s}));
    }
  }
  const auto columns = static_cast<std::uint32_t>(segments);
  for (std::size_t band = 0; band < bandCount; ++band) {
    const LatheRing& from = rings[bandStart[band]];
    const LatheRing& to = rings[bandEnd[band]];
    const Vector2 normal = bandNormals[band];
    for (std::uint32_t column = 0; column < columns; ++column) {
      // The last column joins back to column 0, so the seam needs no second set of vertices.
      const std::uint32_t nextColumn = (column + 1) % columns;
      // Half a step past the column, the direction the flat quad faces: with 4 segments, column 0
      // looks towards 45 degrees.
      const float middle = angleOf(static_cast<int>(column)) + Mathf::kPi / static_cast<float>(segments);
      const Vector3 outward{normal.x * std::cos(middle), normal.y, normal.x * std::sin(middle)};
      const std::uint32_t a0 = from.first + column;
      const std::uint32_t a1 = from.first + nextColumn;
      const std::uint32_t b0 = to.first + column;
      const std::uint32_t b1 = to.first + nextColumn;
      // At a pole the quad folds into one triangle; AddTriangle drops the folded half.
      geometry.AddTriangle(a0, a1, b1, outward);
      geometry.AddTriangle(a0, b1, b0, outward);
    }
  }

  // Caps get their own vertices with vertical normals, which keeps the rim hard. An end already on
  // the axis has no opening to fill.
  if (options.caps && !options.closedLoop) {
    // After the orientation above, the start lies on the bottom side of the enclosed area.
    const Vector2 ends[2] = {profile.front(), profile.back()};
    const float sides[2] = {-1.0f, 1.0f};
    for (int end = 0; end < 2; ++end) {
      if (ends[end].x == 0.0f) continue;
      const Vector3 normal{0.0f, sides[end], 0.0f};
      const std::uint32_t centre = geometry.AddVertex({0.0f, ends[end].y, 0.0f}, normal);
      for (std::uint32_t column = 0; column < columns; ++column)
        geometry.AddVertex({out * ends[end].x * std::cos(angleOf(static_cast<int>(column))), ends[end].y,
                            out * ends[end].x * std::sin(angleOf(static_cast<int>(column)))},
                           normal);
      for (std::uint32_t column = 0; column < columns; ++column)
        geometry.AddTriangle(centre, centre + 1 + column, centre + 1 + (column + 1) % columns, normal);
    }
  }
  return geometry;
}

// Spans -depth/2 to depth/2 along z: one triangulation serves both faces, then each outline edge
// gets a wall quad.
MeshGeometry MakeExtrusion(std::span<const Vector2> outlineIn, float depth, float smoothAngle) {
  MeshGeometry geometry;
  std::vector<Vector2> outline = WithoutRepeats(outlineIn, true);
  // The edge normals below point outward only for counter-clockwise outlines.
  if (SignedDoubleArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  const std::optional<std::vector<std::uint32_t>> cap = TriangulatePolygon(outline);
  if (!cap) {
    Log::Error("[Mesh] extrusion outline of {} points has no area or crosses itself", outline.size());
    return geometry;
  }
  const float half = std::abs(depth) * 0.5f;
  const float faceZ[2] = {-half, half};
  for (const float z : faceZ) {
    const Vector3 normal{0.0f, 0.0f, z < 0.0f ? -1.0f : 1.0f};
    // Each face repeats the outline in order, so the cap indices are shifted by its first vertex:
    // 0 and 5 for an outline of 5 points.
    const auto first = static_cast<std::uint32_t>(geometry.positions.size());
    for (const Vector2& point : outline)
      geometry.AddVertex({point.x, point.y, z}, normal);
    for (std::size_t i = 0; i + 2 < cap->size(); i += 3)
      geometry.AddTriangle(first + (*cap)[i], first + (*cap)[i + 1], first + (*cap)[i + 2], normal);
  }
  const std::size_t count = outline.size();
  std::vector<Vector2> edgeNormals(count);
  for (std::size_t i = 0; i < count; ++i)
    edgeNormals[i] = EdgeNormal(outline[i], outline[(i + 1) % count]);
  // The normal of edge `edge` at its corner `corner`: shared with the neighbour edge when they
  // meet smoothly.
  auto cornerNormal = [&](std::size_t edge, std::size_t neighbour) {
    if (AngleBetween(edgeNormals[edge], edgeNormals[neighbour]) <= smoothAngle)
      return glm::normalize(edgeNormals[edge] + edgeNormals[neighbour]);
    return edgeNormals[edge];
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    // Adding count before subtracting keeps the unsigned index from going below zero: for i = 0
    // and 5 points the previous edge is 4.
    const Vector2 startNormal = cornerNormal(i, (i + count - 1) % count);
    const Vector2 endNormal = cornerNormal(i, next);
    const Vector3 n0{startNormal, 0.0f};
    const Vector3 n1{endNormal, 0.0f};
    const std::uint32_t a = geometry.AddVertex({outline[i], -half}, n0);
    const std::uint32_t b = geometry.AddVertex({outline[next], -half}, n1);
    const std::uint32_t c = geometry.AddVertex({outline[next], half}, n1);
    const std::uint32_t d = geometry.AddVertex({outline[i], half}, n0);
    // The side to face comes from the flat edge normal, not from the corner normals, which may be
    // blended with the neighbours.
    const Vector3 outward{edgeNormals[i], 0.0f};
    geometry.AddTriangle(a, b, c, outward);
    geometry.AddTriangle(a, c, d, outward);
  }
  return geometry;
}

std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius) {
  points = ClampCount(points, 2, 64, "star points");
  std::vector<Vector2> outline;
  const int corners = points * 2;
  for (int i = 0; i < corners; ++i) {
    // Starts at a tip pointing straight up, with tips and notches alternating: 5 points make 10
    // corners 36 degrees apart, so corner 0 is a tip at 90 degrees and corner 1 a notch at 126.
    const float angle = Mathf::kPi * 0.5f + kTwoPi * static_cast<float>(i) / static_cast<float>(corners);
    const float radius = i % 2 == 0 ? std::abs(outerRadius) : std::abs(innerRadius);
    outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return outline;
}

std::vector<Vector2> HeartOutline(float width, int segments) {
  segments = ClampCount(segments, 8, kMaxSegments * 4, "heart segments");
  std::vector<Vector2> outline;
  for (int i = 0; i < segments; ++i) {
    // Running t backwards makes the curve counter-clockwise.
    const float t = -kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    const float s = std::sin(t);
    outline.emplace_back(16.0f * s * s * s, 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) -
                                                2.0f * std::cos(3.0f * t) - std::cos(4.0f * t));
  }
  Vector2 low = outline.front();
  Vector2 high = outline.front();
  for (const Vector2& point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vector2 centre = (low + high) * 0.5f;
  // The extent is measured because the samples may miss the widest points of the curve. When they
  // hit them, x runs from -16 to 16 and a width of 1 gives the scale 1/32. Height uses the same
  // scale, so the proportions hold.
  const float scale = std::abs(width) / (high.x - low.x);
  for (Vector2& point : outline)
    point = (point - centre) * scale;
  return outline;
}

}  // namespace Engine
