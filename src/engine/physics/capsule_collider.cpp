/*
 * Builds a Bullet capsule from a radius, a full height and an axis. Each setter checks its value,
 * stores it and triggers a rebuild through ShapeChanged.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/physics/bullet.h"

namespace Engine {

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleDirection direction, Vector3 center) {
  SetRadius(radius);
  SetHeight(height);
  SetDirection(direction);
  SetCenter(center);
}

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = CheckedCenter(center, center_);
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = CheckedLength(radius, radius_, "Capsule radius");
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = CheckedLength(height, height_, "Capsule height");
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  const int axis = static_cast<int>(direction);
  // CreateShape indexes the scale with this number, so an enum cast from a stray integer must not
  // be stored.
  if (axis < 0 || axis > 2) {
    Log::Error("[Physics] Capsule direction {} on '{}' is not an axis (0..2); kept", axis, Name());
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
  const int axis = static_cast<int>(direction_);
  // The other two axes, wrapping round: for Y (1) these are Z (2) and X (0).
  const float crossScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::max(radius_ * crossScale, 1e-4f);
  // Bullet wants the length without the end balls. Radius 0.5, height 2 along Y under scale (2, 1,
  // 1) gives radius 1 and cylinder 0, a plain ball.
  const float cylinder = std::max(height_ * scale[axis] - 2.0f * radius, 0.0f);
  switch (direction_) {
    case CapsuleDirection::X:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case CapsuleDirection::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case CapsuleDirection::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace Engine
