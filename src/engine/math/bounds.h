#pragma once
// An axis-aligned box, as a centre and half sizes: the extent of a mesh or of a renderer in the
// world.

#include <algorithm>

#include "engine/math/math.h"

namespace Engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size on each axis

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  // Grows the box to hold the point.
  void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
  bool Contains(Vector3 point) const {
    const Vector3 low = Min();
    const Vector3 high = Max();
    return point.x >= low.x && point.y >= low.y && point.z >= low.z && point.x <= high.x &&
           point.y <= high.y && point.z <= high.z;
  }
  // The box around this box after a transform (corners transformed, then boxed again).
  Bounds Transformed(const Matrix4& matrix) const;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
