#pragma once
// CapsuleCollider: a cylinder with half-ball ends along one local axis. Height is the full
// length end to end, never less than the two end balls (2 * radius) however small it is set.

#include "engine/object/component_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)

 public:
  static void Describe(ComponentDescriptor<CapsuleCollider>& d) {
    d.Property("center", &CapsuleCollider::SetCenter)
        .Property("radius", &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::SetHeight)
        // Written to the member to be read by name; fields are set before the collider enters a
        // world, so there is no shape to rebuild yet.
        .Field("direction", &CapsuleCollider::direction_,
               {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
  }

  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, CapsuleDirection direction = CapsuleDirection::Y,
                  Vector3 center = kVector3Zero);
  CapsuleCollider(const CapsuleCollider&) = default;

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  // 0.5 by default; under scale the larger of the two cross axes scales it.
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  // 2 by default; the direction axis' scale scales it.
  float Height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection Direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return center_; }

  Vector3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace Engine
