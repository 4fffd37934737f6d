#pragma once
// PhysicsWorld: the Bullet simulation behind one Runtime's colliders and rigid bodies.
//
// Each runtime gets its world on first use (a collider or body being enabled, or Of()). The
// world hooks a FixedStep system into the runtime, which owns it from then on: it lives exactly
// as long as the runtime. Each fixed step (0.02 s of scaled time) is one simulation step of that
// length, never subdivided, so physics and FixedUpdate stay in lock step; at time scale 0 there
// are no fixed steps and the world stands still.
//
// One step:
//   1. transforms to bodies: static colliders and kinematic bodies take their transform's pose
//      and scale; a dynamic body whose transform code wrote since the last step is moved there
//      and stopped
//      (anything moved or taken out of the world wakes the dynamic bodies around it, and a
//      kinematic body sleeps through the steps in which code did not move it)
//   2. Bullet integrates gravity, forces and contacts over the step
//   3. bodies to transforms: every awake dynamic body writes its pose to its transform, and an
//      island whose bodies have all kept still for a while is put to sleep (Rigidbody: Sleep)
// Queries first do step 1, so a ray cast sees objects where their transforms put them now.
//
// Layers: bodies on two layers whose collision is ignored pass through each other; ray casts
// filter by layer mask separately.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace Engine {

class Runtime;
class SceneObject;
class Collider;
class Rigidbody;
namespace detail {
class PhysicsBody;
}

class PhysicsWorld {
 public:
  // The runtime's world, made (and hooked into its fixed steps) on first call.
  static PhysicsWorld& Of(Runtime& runtime);
  // The current runtime's world; null without a current runtime.
  static PhysicsWorld* Current();

  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- Settings ---
  Vector3 Gravity() const { return gravity_; }
  // Applies to every body at once. Non-finite components are refused with a log line.
  void SetGravity(Vector3 gravity);
  // Layers outside 0..31 are refused with a log line.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // --- Simulation ---
  // One simulation step of seconds (the fixed step calls it with the fixed delta time). Not
  // positive or not finite: nothing happens, with a log line.
  void Step(float seconds);
  // Step 1 above on its own: pushes transform changes made since to the bodies.
  void SyncTransforms();

  // --- Queries (only enabled colliders of active objects) ---
  // The nearest hit within maxDistance on a layer in layerMask.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                                    LayerMask layerMask = kDefaultRaycastLayers);
  // Every collider the ray crosses, one hit each, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                     LayerMask layerMask = kDefaultRaycastLayers);

  // --- Counts, for tests and diagnostics ---
  // Collision objects in the simulation: one per object with enabled colliders or a body.
  int ObjectCount() const;
  std::int64_t StepCount() const { return stepCount_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class detail::PhysicsBody;
  struct Bullet;

  explicit PhysicsWorld(Runtime& runtime);

  // Brings the object's entry in line with its enabled colliders and body: makes, rebuilds or
  // drops it. Called by colliders and bodies as they enter and leave.
  void Refresh(SceneObject& object);
  // Mask of the layers that layer collides with.
  std::uint32_t CollisionMask(int layer) const { return collisionMasks_[layer]; }
  Bullet& Sim() { return *bullet_; }
  float LastStepSeconds() const { return lastStepSeconds_; }

  Runtime& runtime_;
  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<detail::PhysicsBody>> bodies_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::uint32_t collisionMasks_[32];
  float lastStepSeconds_ = 0.02f;
  std::int64_t stepCount_ = 0;
};

}  // namespace Engine
