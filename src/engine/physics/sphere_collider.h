#pragma once
// SphereCollider: a ball around a centre. Under a non-uniform scale the largest axis scales the
// radius, so the ball always covers the scaled object.

#include "engine/object/component_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)

 public:
  static void Describe(ComponentDescriptor<SphereCollider>& d) {
    d.Property("center", &SphereCollider::SetCenter).Property("radius", &SphereCollider::SetRadius);
  }

  SphereCollider() = default;
  explicit SphereCollider(float radius, Vector3 center = kVector3Zero);
  SphereCollider(const SphereCollider&) = default;

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  // Before the object's scale; 0.5 by default.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace Engine
