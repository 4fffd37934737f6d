#pragma once
// A half line from an origin along a unit direction: what a camera casts through a screen point.
#include "engine/math/math.h"

namespace Engine {

struct Ray {
  Vector3 origin{0.0f, 0.0f, 0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
