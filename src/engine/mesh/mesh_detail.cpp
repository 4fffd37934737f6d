#include "engine/mesh/mesh_detail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/polygon_triangulation.h"

namespace Engine {

namespace {

// The fewest pieces (at least `fewest`, at most `described`) that cut an arc of turnOverPi * pi
// radians on a circle of radiusPixels so that no chord strays more than the tolerance: a piece
// spans turnOverPi * pi / n and its chord strays r(1 - cos(half that)).
// Straddling corners (engine/mesh/mesh_primitives.h) put the chord's middle r(1 - c) / (1 + c)
// inside the circle and the ends as far outside, c being the cosine of the half-piece.
int PiecesFor(float radiusPixels, float tolerancePixels, float turnOverPi, int fewest, int described,
              bool straddled) {
  if (described <= fewest) return described;
  if (radiusPixels <= tolerancePixels) return fewest;
  const double r = radiusPixels;
  const double tolerance = tolerancePixels;
  const double halfAngle = std::acos(straddled ? (r - tolerance) / (r + tolerance) : 1.0 - tolerance / r);
  const double needed = std::ceil(turnOverPi * std::numbers::pi / (2.0 * halfAngle) - 1e-6);
  return std::clamp(static_cast<int>(needed), fewest, described);
}

float LargestScale(const MeshPart& part) {
  return std::max({std::abs(part.scale.x), std::abs(part.scale.y), std::abs(part.scale.z)});
}

float LargestProfileRadius(const MeshPart& part) {
  float largest = 0.0f;
  for (const Vector2& point : part.points)
    largest = std::max(largest, point.x);
  return largest;
}

// The part's largest size in its own units before its scale: the widest its shape reaches along
// any axis, which is what a part too small to see is judged by.
float PartSize(const MeshPart& part) {
  switch (part.shape) {
    case MeshShape::Sphere:
      return 2.0f * part.radius;
    case MeshShape::Ellipsoid:
      return 2.0f * std::max({part.radii.x, part.radii.y, part.radii.z});
    case MeshShape::Capsule:
      return std::max(2.0f * part.radius, part.height);
    case MeshShape::Cylinder:
      return std::max(2.0f * std::max(part.radius, part.topRadius), part.height);
    case MeshShape::Cone:
      return std::max(2.0f * part.radius, part.height);
    case MeshShape::Torus:
      return 2.0f * (part.radius + part.tubeRadius);
    case MeshShape::Box:
      return std::max({part.size.x, part.size.y, part.size.z});
    case MeshShape::Lathe:
    case MeshShape::Extrude: {
      if (part.points.empty()) return 0.0f;
      Vector2 low = part.points.front();
      Vector2 high = low;
      for (const Vector2& point : part.points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
      }
      const Vector2 span = high - low;
      // A lathe's x is a radius, swept to both sides of its axis.
      if (part.shape == MeshShape::Lathe) return std::max(2.0f * high.x, span.y);
      return std::max({span.x, span.y, part.depth});
    }
  }
  return 0.0f;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 along = to - from;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(point - from, along) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(point, from + t * along);
}

// Marks the points between first and last (indices into `points`, taken round the end when
// last < first) that the line needs: the one straying furthest is kept when it strays more than
// the tolerance, and each side is looked at again (Douglas-Peucker).
void KeepStraying(const std::vector<Vector2>& points, std::size_t first, std::size_t last, float tolerance,
                  std::vector<bool>& keep) {
  const std::size_t count = points.size();
  float furthest = tolerance;
  std::size_t chosen = count;
  for (std::size_t i = (first + 1) % count; i != last; i = (i + 1) % count) {
    const float distance = DistanceToSegment(points[i], points[first], points[last]);
    if (distance > furthest) {
      furthest = distance;
      chosen = i;
    }
  }
  if (chosen == count) return;
  keep[chosen] = true;
  KeepStraying(points, first, chosen, tolerance, keep);
  KeepStraying(points, chosen, last, tolerance, keep);
}

// How far the line turns at b (degrees): the angle between its edges' normals, which is what
// the lathe and the extrusion hold against their smooth angle.
float TurnDegrees(Vector2 a, Vector2 b, Vector2 c) {
  const Vector2 in = b - a;
  const Vector2 out = c - b;
  if (glm::dot(in, in) <= 0.0f || glm::dot(out, out) <= 0.0f) return 0.0f;
  const float cosine = std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f);
  return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

// Degrees between an open profile's end band and the axis there, which decides whether its pole
// is rounded (engine/mesh/mesh_primitives.cpp); 0 for an end off the axis.
float PoleDegrees(Vector2 end, Vector2 next) {
  if (end.x != 0.0f) return 0.0f;
  // The band's normal against the axis is its direction against the axis's own normal.
  return TurnDegrees({-1.0f, end.y}, end, next);
}

// A profile or outline with fewer points, and the smooth angle that keeps the same corners
// hard; unchanged when nothing can go.
struct Line {
  std::vector<Vector2> points;
  float smoothAngle = 0.0f;
};

// The points left out stray no more than the tolerance from the line through the rest;
// `toPixels` stretches the points to pixels on screen. Hard corners (turning more than the
// smooth angle) always stay, as do an open line's ends (a lathe's poles) and, on a closed one,
// its first point and the point furthest from it. Leaving points out makes the smooth corners
// that stay turn further: the smooth angle grows to match, so that shading stays as smooth as
// described, and when that would smooth a hard corner or a pointed pole the line stays as it is.
Line SimplifiedLine(const Line& line, bool closed, Vector2 toPixels, float tolerancePixels) {
  const std::vector<Vector2>& points = line.points;
  const std::size_t count = points.size();
  if (count < 3) return line;
  const auto turn = [closed](const std::vector<Vector2>& at, std::size_t i) {
    const std::size_t n = at.size();
    if (!closed && (i == 0 || i + 1 == n)) return 0.0f;
    return TurnDegrees(at[(i + n - 1) % n], at[i], at[(i + 1) % n]);
  };
  std::vector<Vector2> scaled;
  scaled.reserve(count);
  for (const Vector2& point : points)
    scaled.push_back(point * toPixels);
  std::vector<bool> keep(count, false);
  std::vector<bool> hard(count, false);
  for (std::size_t i = 0; i < count; ++i)
    keep[i] = hard[i] = turn(points, i) > line.smoothAngle;
  keep.front() = true;
  if (closed) {
    std::size_t far = 0;
    for (std::size_t i = 1; i < count; ++i)
      if (glm::distance(scaled[i], scaled[0]) > glm::distance(scaled[far], scaled[0])) far = i;
    if (far == 0) return line;
    keep[far] = true;
  } else {
    keep.back() = true;
  }
  // Between each two points that stay, the ones that must.
  std::vector<std::size_t> anchors;
  for (std::size_t i = 0; i < count; ++i)
    if (keep[i]) anchors.push_back(i);
  for (std::size_t a = 0; a + 1 < anchors.size(); ++a)
    KeepStraying(scaled, anchors[a], anchors[a + 1], tolerancePixels, keep);
  if (closed) KeepStraying(scaled, anchors.back(), anchors.front(), tolerancePixels, keep);

  Line simpler{{}, line.smoothAngle};
  std::vector<bool> wasHard;
  for (std::size_t i = 0; i < count; ++i) {
    if (!keep[i]) continue;
    simpler.points.push_back(points[i]);
    wasHard.push_back(hard[i]);
  }
  if (simpler.points.size() == count || simpler.points.size() < (closed ? 3u : 2u)) return line;
  float smoothest = 0.0f;  // the furthest a smooth corner now turns
  float hardest = 180.0f;  // the least a hard one does
  for (std::size_t i = 0; i < simpler.points.size(); ++i) {
    const float degrees = turn(simpler.points, i);
    if (wasHard[i])
      hardest = std::min(hardest, degrees);
    else
      smoothest = std::max(smoothest, degrees);
  }
  if (!closed) {
    for (const bool last : {false, true}) {
      const std::size_t end = last ? simpler.points.size() - 1 : 0;
      const std::size_t next = last ? end - 1 : 1;
      const std::size_t oldNext = last ? count - 2 : 1;
      if (simpler.points[end].x != 0.0f) continue;
      const bool rounded = PoleDegrees(points[last ? count - 1 : 0], points[oldNext]) <= line.smoothAngle;
      const float degrees = PoleDegrees(simpler.points[end], simpler.points[next]);
      if (rounded)
        smoothest = std::max(smoothest, degrees);
      else
        hardest = std::min(hardest, degrees);
    }
  }
  // A margin over the rounding of the angles as each builder works them out.
  constexpr float kMargin = 0.01f;
  if (smoothest > simpler.smoothAngle) simpler.smoothAngle = smoothest + kMargin;
  if (hardest <= simpler.smoothAngle + kMargin) return line;
  return simpler;
}

}  // namespace

MeshDescription DescriptionForPixels(const MeshDescription& description, float boundsRadius, float pixels,
                                     float tolerancePixels) {
  MeshDescription coarser = description;
  if (!(boundsRadius > 0.0f) || !(pixels > 0.0f)) return coarser;
  const float pixelsPerUnit = pixels / boundsRadius;
  std::erase_if(coarser.parts, [&](const MeshPart& part) {
    return PartSize(part) * LargestScale(part) * pixelsPerUnit < kSmallestPartPixels;
  });
  for (MeshPart& part : coarser.parts) {
    const float toPixels = pixelsPerUnit * LargestScale(part);
    // Segments go round the part's Y axis, so only the stretch across it (X and Z) widens the
    // circle they cut: an ellipse is an affine image of a circle, and a chord strays no further
    // than on the circle of its longest semi-axis.
    const float aroundToPixels = pixelsPerUnit * std::max(std::abs(part.scale.x), std::abs(part.scale.z));
    // The round counts cut with corners on the surface, or straddling it.
    const auto cut = [&](MeshPart& cutPart, bool straddled) {
      // Segments go round a full turn (2 pi); rings pole to pole (pi), a capsule's per half (pi/2).
      const auto around = [&](float radius, int described) {
        return PiecesFor(radius * aroundToPixels, tolerancePixels, 2.0f, kMinSegments, described, straddled);
      };
      const auto rings = [&](float radius, float turnOverPi, int described) {
        return PiecesFor(radius * toPixels, tolerancePixels, turnOverPi, kMinRings, described, straddled);
      };
      switch (cutPart.shape) {
        case MeshShape::Sphere:
          cutPart.segments = around(cutPart.radius, cutPart.segments);
          cutPart.rings = rings(cutPart.radius, 1.0f, cutPart.rings);
          break;
        case MeshShape::Ellipsoid: {
          // Built as a lathe about Y and then stretched: round Y by the equator's wider radius.
          const float scaleX = std::abs(cutPart.scale.x);
          const float scaleZ = std::abs(cutPart.scale.z);
          const float equator =
              std::max(std::abs(cutPart.radii.x) * scaleX, std::abs(cutPart.radii.z) * scaleZ);
          cutPart.segments = PiecesFor(equator * pixelsPerUnit, tolerancePixels, 2.0f, kMinSegments,
                                       cutPart.segments, straddled);
          cutPart.rings =
              rings(std::max({cutPart.radii.x, cutPart.radii.y, cutPart.radii.z}), 1.0f, cutPart.rings);
          break;
        }
        case MeshShape::Capsule:
          cutPart.segments = around(cutPart.radius, cutPart.segments);
          cutPart.rings = rings(cutPart.radius, 0.5f, cutPart.rings);
          break;
        case MeshShape::Cylinder:
          cutPart.segments = around(std::max(cutPart.radius, cutPart.topRadius), cutPart.segments);
          break;
        case MeshShape::Cone:
          cutPart.segments = around(cutPart.radius, cutPart.segments);
          break;
        case MeshShape::Torus:
          cutPart.segments = around(cutPart.radius + cutPart.tubeRadius, cutPart.segments);
          cutPart.tubeSegments = PiecesFor(cutPart.tubeRadius * toPixels, tolerancePixels, 2.0f, kMinSegments,
                                           cutPart.tubeSegments, straddled);
          break;
        case MeshShape::Lathe:
          cutPart.segments = around(LargestProfileRadius(cutPart), cutPart.segments);
          break;
        case MeshShape::Box:
        case MeshShape::Extrude:
          break;
      }
    };
    // Straddling halves how far a cut strays, but moves the corners off the described surface:
    // only a part cut coarser than described in every round direction stands for a round
    // shape. Another (a hexagonal pencil, a part already as coarse as its size allows) keeps its
    // corners where they were described.
    MeshPart straddled = part;
    cut(straddled, true);
    const bool ringsCoarser = straddled.rings < part.rings;
    const bool coarserEverywhere = straddled.segments < part.segments && [&] {
      switch (part.shape) {
        case MeshShape::Sphere:
        case MeshShape::Ellipsoid:
        case MeshShape::Capsule:
          return ringsCoarser;
        case MeshShape::Torus:
          return straddled.tubeSegments < part.tubeSegments;
        default:
          return true;
      }
    }();
    const bool round = part.shape != MeshShape::Box && part.shape != MeshShape::Extrude;
    if (round && coarserEverywhere) {
      straddled.straddle = true;
      part = std::move(straddled);
    } else {
      cut(part, false);
    }
    if (part.shape == MeshShape::Lathe) {
      // Along the profile the same tolerance holds as round the axis.
      const Line line =
          SimplifiedLine({part.points, part.smoothAngle}, part.closedLoop,
                         Vector2(aroundToPixels, pixelsPerUnit * std::abs(part.scale.y)), tolerancePixels);
      part.points = line.points;
      part.smoothAngle = line.smoothAngle;
    } else if (part.shape == MeshShape::Extrude) {
      const Line outline = SimplifiedLine(
          {part.points, part.smoothAngle}, true,
          pixelsPerUnit * Vector2(std::abs(part.scale.x), std::abs(part.scale.y)), tolerancePixels);
      // A shortcut across a narrow neck can cross the outline: then the outline stays as written.
      if (outline.points.size() < part.points.size() && TriangulatePolygon(outline.points)) {
        part.points = outline.points;
        part.smoothAngle = outline.smoothAngle;
      }
    }
  }
  return coarser;
}

std::vector<float> DetailLevelSizes() {
  std::vector<float> sizes;
  // Four steps to a halving: an object is drawn at the level of the next size up from its own,
  // so closer steps mean fewer segments than it needs are never far off.
  const float step = std::pow(2.0f, 0.25f);
  for (float size = 256.0f; size >= 4.0f; size /= step)
    sizes.push_back(size);
  return sizes;
}

}  // namespace Engine
