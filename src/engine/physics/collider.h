#pragma once
// Collider: the shape a scene object has for the physics world and for ray casts. The concrete
// shapes are BoxCollider, SphereCollider, CapsuleCollider and MeshCollider.
//
// A collider on an object with a Rigidbody is part of that body; without one it is static (a
// floor, a wall) and follows its transform when code moves it. The object's world scale applies
// to the shape, and its layer decides what it collides with and which ray casts see it.
// Disabling the collider, or deactivating its object, takes it out of the world; enabling it
// puts it back where its transform now is.

#include <memory>

#include "engine/math/math.h"
#include "engine/object/component.h"

class btCollisionShape;

namespace Engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
class PhysicsBody;
}

class Collider : public Behaviour {
 public:
  // The body this collider is part of: the Rigidbody on the same object, or null when static.
  Rigidbody* AttachedRigidbody() const;

 protected:
  Collider() = default;
  Collider(const Collider& other);

  void OnEnable() override;
  void OnDisable() override;

  // Rebuilds the shape in the world after a size, centre or point change.
  void ShapeChanged();
  // A length from code or data, checked: a non-finite one is refused (current stays), a negative
  // one counts by its size; both with a log line naming what.
  float CheckedLength(float value, float current, const char* what) const;
  Vector3 CheckedCenter(Vector3 value, Vector3 current) const;

 private:
  friend class detail::PhysicsBody;

  // A new Bullet shape for a world scale (each axis already made positive and non-zero), placed
  // around the object's origin; the centre offset is applied by the caller.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
  // The offset of the shape from the object's origin, in the object's unscaled local axes.
  virtual Vector3 ShapeCenter() const = 0;

  PhysicsWorld* world_ = nullptr;  // set while the collider is in a world
};

}  // namespace Engine
