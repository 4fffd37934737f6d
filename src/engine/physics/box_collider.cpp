/*
 * Turns a size and centre into a Bullet box. Setters store checked values, then ask for a rebuild,
 * which does nothing until the collider is in a world.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

#include "engine/physics/bullet.h"

namespace Engine {

BoxCollider::BoxCollider(Vector3 size, Vector3 center) {
  SetSize(size);
  SetCenter(center);
}

void BoxCollider::SetCenter(Vector3 center) {
  center_ = CheckedCenter(center, center_);
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = {CheckedLength(size.x, size_.x, "Box size x"), CheckedLength(size.y, size_.y, "Box size y"),
           CheckedLength(size.z, size_.z, "Box size z")};
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
  // Bullet takes half extents. Size 0.2 at scale 1 gives 0.1 and margin 0.01; a zero edge becomes
  // 1e-4.
  const Vector3 half = glm::max(size_ * scale * 0.5f, Vector3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(detail::ToBullet(half));
  // Bullet's default margin (4 cm) rounds small boxes off; keep it a fraction of the box.
  shape->setMargin(std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z})));
  return shape;
}

}  // namespace Engine
