/*
 * Ties a collider's life to the physics world: enabling looks up the runtime's world, disabling
 * lets go of it, and each of these or a shape change asks that world to refresh the whole object.
 * The Checked functions filter what the setters store.
 */
#include "engine/physics/collider.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

// world_ is deliberately not copied: the copy stays null until its own OnEnable.
Collider::Collider(const Collider& other) : Behaviour(other) {}

Rigidbody* Collider::AttachedRigidbody() const {
  return GetComponent<Rigidbody>();
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Of(GetSceneObject().GetRuntime());
  world_->Refresh(GetSceneObject());
}

void Collider::OnDisable() {
  // Cleared before Refresh, so during that call this collider already counts as out of the world.
  PhysicsWorld* world = std::exchange(world_, nullptr);
  if (world != nullptr) world->Refresh(GetSceneObject());
}

void Collider::ShapeChanged() {
  if (world_ != nullptr) world_->Refresh(GetSceneObject());
}

float Collider::CheckedLength(float value, float current, const char* what) const {
  if (!std::isfinite(value)) {
    Log::Error("[Physics] {} {} on '{}' is not finite; kept {}", what, value, Name(), current);
    return current;
  }
  if (value < 0.0f) {
    Log::Warning("[Physics] {} {} on '{}' is negative; {} is used", what, value, Name(), -value);
    return -value;
  }
  return value;
}

Vector3 Collider::CheckedCenter(Vector3 value, Vector3 current) const {
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
    Log::Error("[Physics] Collider centre on '{}' is not finite; kept", Name());
    return current;
  }
  return value;
}

}  // namespace Engine
