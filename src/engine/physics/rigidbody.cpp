/*
 * Keeps a body's settings in the component and passes them on to the Bullet body while there is
 * one. Setters store the value first, so it survives outside the world, and then update body_ if
 * it is set. Motion calls go straight to the btRigidBody and do nothing without one; those that
 * write also skip kinematic bodies. They sync the transform first, then change the motion, then
 * wake the body.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <utility>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Copies the settings alone. world_ and body_ keep their null defaults, so a copy never shares the
// source's simulated body and stays out of the world until its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      freezeRotation_(other.freezeRotation_),
      collisionDetection_(other.collisionDetection_) {}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Of(GetSceneObject().GetRuntime());
  world_->Refresh(GetSceneObject());
}

// Both pointers are cleared before Refresh, so the component already counts as outside while the
// world looks at the object again. A second call finds a null world and does nothing more.
void Rigidbody::OnDisable() {
  PhysicsWorld* world = std::exchange(world_, nullptr);
  body_ = nullptr;
  if (world != nullptr) world->Refresh(GetSceneObject());
}

// A non-null result implies that body_ is set, which is why callers that check it go on to use
// body_ unchecked.
btRigidBody* Rigidbody::Body() const {
  return body_ != nullptr ? body_->Rigid() : nullptr;
}

void Rigidbody::SetMass(float mass) {
  // The isfinite test is needed for NaN, which compares false with 0 and would slip past the
  // second test. Zero is refused too, as Bullet treats a massless body as static.
  if (!std::isfinite(mass) || mass <= 0.0f) {
    Log::Error("[Physics] Mass {} on '{}' is not positive; kept {}", mass, Name(), mass_);
    return;
  }
  mass_ = mass;
  if (body_ != nullptr) body_->ApplyBodySettings();
}

void Rigidbody::SetDrag(float drag) {
  // NaN, infinity and negative values all become 0, without a log line.
  drag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
  // Damping depends on the step length: a drag of 2 over 0.02 s divides the velocity by 1.04.
  if (body_ != nullptr) body_->SetDampingFor(world_->LastStepSeconds());
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
  if (body_ != nullptr) body_->SetDampingFor(world_->LastStepSeconds());
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  if (body_ != nullptr) body_->SyncFromTransform();  // the switch happens where code put it
  isKinematic_ = kinematic;
  if (body_ == nullptr) return;
  body_->ApplyBodySettings();
  body_->Stop();
  // Bullet works out a kinematic body's velocity from the difference between these two transforms.
  // Making them equal keeps the switch from showing up as a sudden movement.
  if (btRigidBody* body = Body()) body->setInterpolationWorldTransform(body->getWorldTransform());
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity == useGravity_) return;
  useGravity_ = useGravity;
  if (body_ != nullptr) body_->ApplyBodySettings();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  if (body_ != nullptr) body_->ApplyBodySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (mode == collisionDetection_) return;
  collisionDetection_ = mode;
  if (body_ != nullptr) body_->ApplyBodySettings();
}

// Reads the body without syncing, so a transform written earlier in the frame does not show as a
// stop here until the next sync.
Vector3 Rigidbody::Velocity() const {
  const btRigidBody* body = Body();
  return body != nullptr ? detail::FromBullet(body->getLinearVelocity()) : kVector3Zero;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  btRigidBody* body = Body();
  // Comes before the finite check, so a bad value for a kinematic or absent body is ignored
  // without a log line.
  if (body == nullptr || isKinematic_) return;
  if (!Finite(velocity)) {
    Log::Error("[Physics] Velocity on '{}' is not finite; ignored", Name());
    return;
  }
  body_->SyncFromTransform();  // a teleport pending from this frame must not undo the write
  body->setLinearVelocity(detail::ToBullet(velocity));
  body_->Wake();
}

Vector3 Rigidbody::AngularVelocity() const {
  const btRigidBody* body = Body();
  return body != nullptr ? detail::FromBullet(body->getAngularVelocity()) : kVector3Zero;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
  btRigidBody* body = Body();
  if (body == nullptr || isKinematic_) return;
  if (!Finite(radiansPerSecond)) {
    Log::Error("[Physics] Angular velocity on '{}' is not finite; ignored", Name());
    return;
  }
  // Syncing after the write would clear the new spin, because picking up a moved transform stops
  // the body.
  body_->SyncFromTransform();
  body->setAngularVelocity(detail::ToBullet(radiansPerSecond));
  body_->Wake();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* body = Body();
  if (body == nullptr || isKinematic_) return;
  if (!Finite(force)) {
    Log::Error("[Physics] Force on '{}' is not finite; ignored", Name());
    return;
  }
  body_->SyncFromTransform();
  const btVector3 value = detail::ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(value);  // Bullet integrates it over the coming step
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so multiplying first cancels it: 300 on mass 2 is
      // applied as 600 and accelerates by 300.
      body->applyCentralForce(value * mass_);
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(value);
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + value);
      break;
  }
  // Bullet does not integrate a sleeping body, so without this the push would have no effect until
  // something else woke it.
  body_->Wake();
}

// Follows AddForce, with the inertia tensor in the place of the mass.
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* body = Body();
  if (body == nullptr || isKinematic_) return;
  if (!Finite(torque)) {
    Log::Error("[Physics] Torque on '{}' is not finite; ignored", Name());
    return;
  }
  body_->SyncFromTransform();
  const btVector3 value = detail::ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(value);
      break;
    case ForceMode::Acceleration:
      // An angular acceleration whatever the inertia: as a torque through the inertia tensor.
      body->applyTorque(body->getInvInertiaTensorWorld().inverse() * value);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(value);
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + value);
      break;
  }
  body_->Wake();
}

void Rigidbody::Teleport(Vector3 position, const Quaternion& rotation) {
  if (!Finite(position)) {
    Log::Error("[Physics] Teleport of '{}' to a non-finite position; ignored", Name());
    return;
  }
  if (body_ != nullptr) {
    body_->Teleport(position, rotation);
  } else {
    // Outside the world there is no motion to stop; the body will enter at the pose written here.
    GetTransform().SetPositionAndRotation(position, rotation);
  }
}

void Rigidbody::Teleport(Vector3 position) {
  Teleport(position, GetTransform().Rotation());
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = Body();
  return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* body = Body();
  if (body == nullptr || isKinematic_) return;
  // Clears the velocities so that the old motion does not resume on waking.
  body_->Stop();
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_ != nullptr && !isKinematic_) body_->Wake();
}

}  // namespace Engine
