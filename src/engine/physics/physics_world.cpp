/*
 * Keeps one Bullet world per runtime, steps it and casts rays through it. Worlds() finds a
 * runtime's world, while the system registered in Of() owns it. Each entry of bodies_ stands for
 * one scene object; Refresh() adds, rebuilds or drops it, and both steps and queries push
 * transforms into the entries first. Rays go through PrepareRay() and then a callback, which uses
 * the user pointer of each collision object to turn Bullet's results into engine hits.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_simulation.h"
#include "engine/runtime.h"

namespace Engine {

namespace {

// The worlds of the live runtimes. A world leaves the list when its runtime drops it, so an
// address reused by a later runtime never finds a stale world.
std::vector<std::pair<const Runtime*, PhysicsWorld*>>& Worlds() {
  static std::vector<std::pair<const Runtime*, PhysicsWorld*>> worlds;
  return worlds;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Bullet reports every child shape a ray crosses; these keep the ones a query wants.
class RayFilterCallback : public btCollisionWorld::RayResultCallback {
 public:
  explicit RayFilterCallback(LayerMask layerMask) : layerMask_(layerMask) {}

  // Bullet asks this for each candidate object before testing its shapes. The override replaces
  // the base class's test of collision groups, so layers ignored for collisions do not affect
  // rays.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = static_cast<const detail::PhysicsBody*>(object->getUserPointer());
    return body != nullptr && body->AcceptsRay(layerMask_);
  }

 protected:
  static RaycastHit MakeHit(const btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace,
                            const Ray& ray, float length) {
    const auto* body = static_cast<const detail::PhysicsBody*>(result.m_collisionObject->getUserPointer());
    // For a compound shape Bullet passes the index of the child that was hit in m_triangleIndex.
    // Without shape info there is a single shape, taken as child 0.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
    btVector3 normal = result.m_hitNormalLocal;
    if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
    RaycastHit hit;
    hit.collider = body->ColliderAt(child);
    hit.rigidbody = body->Body();
    hit.sceneObject = &body->Object();
    // The fraction runs from 0 to 1 over the length really tested, not over the caller's
    // maxDistance: 0.25 on a ray cut to 40 units is a distance of 10.
    hit.distance = result.m_hitFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    // A zero normal cannot be normalised, so the hit then faces straight back along the ray.
    hit.normal = normal.length2() > 0 ? detail::FromBullet(normal.normalized()) : -ray.direction;
    return hit;
  }

 private:
  LayerMask layerMask_;
};

class ClosestRayCallback final : public RayFilterCallback {
 public:
  ClosestRayCallback(LayerMask mask, const Ray& ray, float length)
      : RayFilterCallback(mask), ray_(ray), length_(length) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Only a strictly farther hit is dropped; of two at the same fraction, the one reported later
    // wins.
    if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    hit = MakeHit(result, normalInWorldSpace, ray_, length_);
    // The returned fraction becomes the limit for the tests that follow, so Bullet can skip
    // whatever lies behind this hit.
    return m_closestHitFraction;
  }

  std::optional<RaycastHit> hit;

 private:
  Ray ray_;
  float length_;
};

class AllRayCallback final : public RayFilterCallback {
 public:
  AllRayCallback(LayerMask mask, const Ray& ray, float length)
      : RayFilterCallback(mask), ray_(ray), length_(length) {}

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_collisionObject = result.m_collisionObject;
    hits.push_back(MakeHit(result, normalInWorldSpace, ray_, length_));
    return m_closestHitFraction;  // stays 1: every hit along the ray is wanted
  }

  std::vector<RaycastHit> hits;

 private:
  Ray ray_;
  float length_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
  for (auto& [owner, world] : Worlds()) {
    if (owner == &runtime) return *world;
  }
  // The runtime keeps the world alive through its fixed-step system, which it destroys only
  // after every scene object (and so every collider and body) is gone.
  std::shared_ptr<PhysicsWorld> world(new PhysicsWorld(runtime));
  // The lambda's copy of the shared pointer keeps the world alive once the local one is gone. The
  // constructor has already entered the world in Worlds(), so the next call finds it. The fixed
  // delta time is read anew on each step, so a changed value takes effect at once.
  runtime.AddSystem(FramePhase::FixedStep,
                    [world, &runtime] { world->Step(runtime.TimeValues().fixedDeltaTime); });
  return *world;
}

PhysicsWorld* PhysicsWorld::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime != nullptr ? &Of(*runtime) : nullptr;
}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), bullet_(std::make_unique<Bullet>()) {
  // All bits set: at first every layer collides with every layer, itself included.
  std::fill(std::begin(collisionMasks_), std::end(collisionMasks_), 0xFFFFFFFFu);
  bullet_->world.setGravity(detail::ToBullet(gravity_));
  Worlds().emplace_back(&runtime, this);
}

PhysicsWorld::~PhysicsWorld() {
  bodies_.clear();  // before the Bullet world they are in
  std::erase_if(Worlds(), [this](const auto& entry) { return entry.second == this; });
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
  if (!Finite(gravity)) {
    Log::Error("[Physics] Gravity ({}, {}, {}) is not finite; kept ({}, {}, {})", gravity.x, gravity.y,
               gravity.z, gravity_.x, gravity_.y, gravity_.z);
    return;
  }
  gravity_ = gravity;
  bullet_->world.setGravity(detail::ToBullet(gravity));
  // Bodies copy the world's gravity when they enter it; re-entering hands them the new one.
  for (auto& body : bodies_) {
    if (body->IsDynamic()) body->ApplyBodySettings();
  }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Error("[Physics] IgnoreLayerCollision({}, {}): layers are 0..31; ignored", layerA, layerB);
    return;
  }
  const auto bitA = 1u << layerA;
  const auto bitB = 1u << layerB;
  if (ignore) {
    // Both rows change, which keeps the table symmetric: ignoring layers 8 and 9 clears bit 9 in
    // row 8 and bit 8 in row 9. If both layers are the same, the two lines touch the same bit.
    collisionMasks_[layerA] &= ~bitB;
    collisionMasks_[layerB] &= ~bitA;
  } else {
    collisionMasks_[layerA] |= bitB;
    collisionMasks_[layerB] |= bitA;
  }
  // Existing pairs were made under the old masks.
  for (auto& body : bodies_)
    body->Reinsert();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  // One row is enough, because IgnoreLayerCollision() writes both.
  return (collisionMasks_[layerA] & (1u << layerB)) == 0;
}

void PhysicsWorld::Refresh(SceneObject& object) {
  auto found = std::find_if(bodies_.begin(), bodies_.end(),
                            [&](const auto& body) { return &body->Object() == &object; });
  if (found == bodies_.end()) {
    bodies_.push_back(std::make_unique<detail::PhysicsBody>(*this, object));
    found = std::prev(bodies_.end());
  }
  // False means the object needs no entry any more. An entry created just above takes the same
  // path, so it may be dropped again within this call.
  if (!(*found)->Rebuild()) {
    // Swap-remove: the order of bodies carries no meaning.
    std::swap(*found, bodies_.back());
    bodies_.pop_back();
  }
}

void PhysicsWorld::SyncTransforms() {
  for (auto& body : bodies_)
    body->SyncFromTransform();
}

void PhysicsWorld::Step(float seconds) {
  // The finite check is needed for NaN, which would pass the comparison with zero.
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("[Physics] Step of {} s is not a positive duration; skipped", seconds);
    return;
  }
  // Damping is set for a particular step length, so the bodies are updated only when that length
  // changes.
  if (seconds != lastStepSeconds_) {
    lastStepSeconds_ = seconds;
    for (auto& body : bodies_)
      body->SetDampingFor(seconds);
  }
  // Must come before the simulation: otherwise a pose written by code would miss this step, and
  // WriteToTransform() could overwrite it on a dynamic body.
  SyncTransforms();
  for (auto& body : bodies_)
    body->BeforeStep();
  // No sub-steps: exactly one step of the given length, in lock step with the engine's clock.
  bullet_->world.stepSimulation(seconds, 0, seconds);
  for (auto& body : bodies_) {
    body->WriteToTransform();
    body->TrackRest(seconds);
  }
  // Refused steps return earlier and are not counted.
  ++stepCount_;
}

namespace {

// The ray, normalised, and the length Bullet should test: the requested distance, cut to what
// can reach the far side of everything in the world (Bullet needs a finite end point, and a
// needlessly long ray costs precision in the hit fraction).
struct PreparedRay {
  Ray ray;
  float length = 0.0f;
};

std::optional<PreparedRay> PrepareRay(const Ray& ray, float maxDistance, btBroadphaseInterface& broadphase) {
  const float directionLength = glm::length(ray.direction);
  // A non-finite component of the direction makes its length non-finite, so one check covers all
  // three. An infinite maxDistance is allowed, because it is cut to the reach below; NaN is not.
  if (!Finite(ray.origin) || !std::isfinite(directionLength) || directionLength < 1e-12f ||
      std::isnan(maxDistance)) {
    Log::Error(
        "[Physics] Ray cast from ({}, {}, {}) along ({}, {}, {}) for {} is not a valid ray; nothing is hit",
        ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z,
        maxDistance);
    return std::nullopt;
  }
  // A range of zero or less is a valid request that hits nothing, so it is not logged.
  if (maxDistance <= 0.0f) return std::nullopt;
  btVector3 min;
  btVector3 max;
  broadphase.getBroadphaseAabb(min, max);
  const Vector3 origin = ray.origin;
  // Takes the larger distance to the world's bounds on each axis. With the origin at x = -10 and
  // bounds from -5 to 5, the x part is max(5, 15) = 15. The length of the resulting vector reaches
  // the farthest corner whatever way the ray points.
  const Vector3 farCorner{std::max(std::abs(min.x() - origin.x), std::abs(max.x() - origin.x)),
                          std::max(std::abs(min.y() - origin.y), std::abs(max.y() - origin.y)),
                          std::max(std::abs(min.z() - origin.z), std::abs(max.z() - origin.z))};
  // The extra unit puts the end point beyond that corner instead of on it.
  const float reach = glm::length(farCorner) + 1.0f;
  return PreparedRay{Ray{origin, ray.direction / directionLength}, std::min(maxDistance, reach)};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
  // Comes before PrepareRay(), which reads the world's bounds, so that both the bounds and the
  // cast follow the latest poses.
  SyncTransforms();
  const auto prepared = PrepareRay(ray, maxDistance, bullet_->broadphase);
  if (!prepared || bodies_.empty()) return std::nullopt;
  const btVector3 from = detail::ToBullet(prepared->ray.origin);
  const btVector3 to = detail::ToBullet(prepared->ray.GetPoint(prepared->length));
  ClosestRayCallback callback(layerMask, prepared->ray, prepared->length);
  bullet_->world.rayTest(from, to, callback);
  return callback.hit;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) {
  SyncTransforms();
  const auto prepared = PrepareRay(ray, maxDistance, bullet_->broadphase);
  if (!prepared || bodies_.empty()) return {};
  const btVector3 from = detail::ToBullet(prepared->ray.origin);
  const btVector3 to = detail::ToBullet(prepared->ray.GetPoint(prepared->length));
  AllRayCallback callback(layerMask, prepared->ray, prepared->length);
  bullet_->world.rayTest(from, to, callback);
  // Bullet does not report hits in order of distance. The stable sort leaves hits at equal
  // distance in the order they were reported.
  std::stable_sort(callback.hits.begin(), callback.hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // Returning a member of a local object would copy it, so the move is spelled out.
  return std::move(callback.hits);
}

int PhysicsWorld::ObjectCount() const {
  return bullet_->world.getNumCollisionObjects();
}

}  // namespace Engine
