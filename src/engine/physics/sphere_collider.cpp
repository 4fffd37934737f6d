/*
 * Supplies a sphere's radius and centre, checked on every write, and builds its Bullet shape.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/physics/bullet.h"

namespace Engine {

SphereCollider::SphereCollider(float radius, Vector3 center) {
  SetRadius(radius);
  SetCenter(center);
}

void SphereCollider::SetCenter(Vector3 center) {
  center_ = CheckedCenter(center, center_);
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = CheckedLength(radius, radius_, "Sphere radius");
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
  // The largest axis sets the radius: 0.5 under {1, 3, 1} becomes 1.5. The minimum keeps it
  // positive at zero scale.
  const float largest = std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(radius_ * largest, 1e-4f));
}

}  // namespace Engine
