#include "engine/math/bounds.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  // The new half sizes are the absolute matrix applied to the old ones; cheaper than eight corners.
  const Vector3 newCenter = Vector3(matrix * Vector4(center, 1.0f));
  Vector3 newExtents{0.0f};
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      newExtents[row] += std::abs(matrix[column][row]) * extents[column];
  return {newCenter, newExtents};
}

}  // namespace Engine
