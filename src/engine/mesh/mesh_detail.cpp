#include "engine/mesh/mesh_detail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// The fewest pieces (at least `fewest`, at most `described`) that cut an arc of turnOverPi * pi
// radians on a circle of radiusPixels so that no chord strays more than the tolerance: a piece
// spans turnOverPi * pi / n and its chord strays r(1 - cos(half that)).
int PiecesFor(float radiusPixels, float tolerancePixels, float turnOverPi, int fewest, int described) {
  if (described <= fewest) return described;
  if (radiusPixels <= tolerancePixels) return fewest;
  const double halfAngle = std::acos(1.0 - static_cast<double>(tolerancePixels) / radiusPixels);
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
    // Segments go round a full turn (2 pi); rings pole to pole (pi), a capsule's per half (pi/2).
    const auto around = [&](float radius, int described) {
      return PiecesFor(radius * aroundToPixels, tolerancePixels, 2.0f, kMinSegments, described);
    };
    const auto rings = [&](float radius, float turnOverPi, int described) {
      return PiecesFor(radius * toPixels, tolerancePixels, turnOverPi, kMinRings, described);
    };
    switch (part.shape) {
      case MeshShape::Sphere:
        part.segments = around(part.radius, part.segments);
        part.rings = rings(part.radius, 1.0f, part.rings);
        break;
      case MeshShape::Ellipsoid: {
        // Built as a lathe about Y and then stretched: round Y by the equator's wider radius.
        const float scaleX = std::abs(part.scale.x);
        const float scaleZ = std::abs(part.scale.z);
        const float equator = std::max(std::abs(part.radii.x) * scaleX, std::abs(part.radii.z) * scaleZ);
        part.segments =
            PiecesFor(equator * pixelsPerUnit, tolerancePixels, 2.0f, kMinSegments, part.segments);
        part.rings = rings(std::max({part.radii.x, part.radii.y, part.radii.z}), 1.0f, part.rings);
        break;
      }
      case MeshShape::Capsule:
        part.segments = around(part.radius, part.segments);
        part.rings = rings(part.radius, 0.5f, part.rings);
        break;
      case MeshShape::Cylinder:
        part.segments = around(std::max(part.radius, part.topRadius), part.segments);
        break;
      case MeshShape::Cone:
        part.segments = around(part.radius, part.segments);
        break;
      case MeshShape::Torus:
        part.segments = around(part.radius + part.tubeRadius, part.segments);
        part.tubeSegments =
            PiecesFor(part.tubeRadius * toPixels, tolerancePixels, 2.0f, kMinSegments, part.tubeSegments);
        break;
      case MeshShape::Lathe:
        part.segments = around(LargestProfileRadius(part), part.segments);
        break;
      case MeshShape::Box:
      case MeshShape::Extrude:
        break;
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
