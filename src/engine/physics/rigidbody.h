#pragma once
// Rigidbody: puts its object under the physics simulation. The colliders on the same object are
// its shape; without any it still moves but touches nothing and no ray cast sees it.
//
// Dynamic bodies (the default) are moved by gravity, forces and contacts, and the world writes
// their pose to the transform after every fixed step. Kinematic bodies follow their transform
// instead: a tween or code that moves the object moves the body, which pushes dynamic bodies
// aside but is never pushed itself.
//
// Velocities are in world units per second (angular: radians per second about the world axes).
// Writing the transform of a dynamic body from code, Teleport, and switching a body to kinematic
// all stop it: its velocities become zero. Deactivating the object takes the body out of the
// world; it comes back at its transform's pose, at rest.

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

class btRigidBody;

namespace Engine {

class PhysicsWorld;
namespace detail {
class PhysicsBody;
}

enum class ForceMode {
  Force,           // newtons applied over the next fixed step: dv = F * dt / mass
  Acceleration,    // metres per second squared over the next step, whatever the mass: dv = a * dt
  Impulse,         // newton seconds, at once: dv = J / mass
  VelocityChange,  // metres per second, at once, whatever the mass
};

enum class CollisionDetectionMode {
  Discrete,
  // The three continuous modes all sweep fast bodies (Bullet's CCD) so that they cannot pass
  // through thin colliders between two steps.
  Continuous,
  ContinuousDynamic,
  ContinuousSpeculative,
};

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  // What a template may set; values go through the setters and their checks.
  static void Describe(ComponentDescriptor<Rigidbody>& d) {
    d.Property("mass", &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::SetAngularDrag)
        .Property("isKinematic", &Rigidbody::SetIsKinematic)
        .Property("useGravity", &Rigidbody::SetUseGravity)
        .Property("freezeRotation", &Rigidbody::SetFreezeRotation)
        // Written to the member to be read by name: fields are set before the body enters a
        // world, where the setter would have nothing more to do.
        .Field("collisionDetectionMode", &Rigidbody::collisionDetection_,
               {{"Discrete", CollisionDetectionMode::Discrete},
                {"Continuous", CollisionDetectionMode::Continuous},
                {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
                {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}});
  }

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  // --- Mass and damping ---
  float Mass() const { return mass_; }
  // Positive and finite; anything else is refused with a log line.
  void SetMass(float mass);
  // Linear drag: each step the velocity is divided by (1 + drag * dt). Negative values count as 0.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  // --- Simulation flags ---
  bool IsKinematic() const { return isKinematic_; }
  // Switching to kinematic stops the body; switching back starts it from rest at its pose.
  void SetIsKinematic(bool kinematic);
  // A frozen body keeps its rotation whatever touches or turns it; only code turns it (a camera
  // steered by the mouse).
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  // --- Motion (a body outside the world reads zero and ignores writes) ---
  Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);
  // Kinematic bodies ignore forces and torques, as they ignore contacts.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Torque in newton metres about a world axis (right-hand rule about the axis).
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // --- Placement ---
  // Moves the body and its transform at once and stops it.
  void Teleport(Vector3 position, const Quaternion& rotation);
  void Teleport(Vector3 position);

  // --- Sleep ---
  // A body falls asleep when it and everything it touches have kept still (within 2 cm and 3
  // degrees) for half a second; slow creep under that counts as still. It wakes when a body
  // reaches it, when what it touches leaves the world, is moved by code or turns kinematic, and
  // on forces and velocity writes. A kinematic body standing still sleeps too.
  bool IsSleeping() const;
  void Sleep();
  // Forces and velocity writes wake the body by themselves.
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsBody;

  btRigidBody* Body() const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  PhysicsWorld* world_ = nullptr;        // set while the body is in a world
  detail::PhysicsBody* body_ = nullptr;  // the world's entry for this object, while in a world
};

}  // namespace Engine
