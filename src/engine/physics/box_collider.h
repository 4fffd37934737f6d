#pragma once
// BoxCollider: a box around a centre, in the object's local axes (size 1 by default).

#include "engine/object/component_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  static void Describe(ComponentDescriptor<BoxCollider>& d) {
    d.Property("center", &BoxCollider::SetCenter).Property("size", &BoxCollider::SetSize);
  }

  BoxCollider() = default;
  explicit BoxCollider(Vector3 size, Vector3 center = kVector3Zero);
  BoxCollider(const BoxCollider&) = default;

  // Local offset of the box from the object's origin.
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  // Full edge lengths before the object's scale; negative ones count by their size (log line).
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace Engine
