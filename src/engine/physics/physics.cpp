/*
 * Forwards each static call to the current runtime's PhysicsWorld. WorldFor looks the world up
 * anew every time, so no pointer is kept between calls and a change of runtime takes effect at the
 * next one.
 */
#include "engine/physics/physics.h"

#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

// May return null, after logging the name of the call; each caller has to test the result and
// supply its own neutral answer.
PhysicsWorld* WorldFor(const char* call) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (world == nullptr) Log::Error("[Physics] {} without a current runtime; ignored", call);
  return world;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
  PhysicsWorld* world = WorldFor("Raycast");
  return world != nullptr ? world->Raycast(ray, maxDistance, layerMask) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask) {
  PhysicsWorld* world = WorldFor("RaycastAll");
  return world != nullptr ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

Vector3 Physics::Gravity() {
  PhysicsWorld* world = WorldFor("Gravity");
  // Without a world callers still get a downward vector, Earth's gravity in m/s², rather than
  // zero.
  return world != nullptr ? world->Gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(Vector3 gravity) {
  if (PhysicsWorld* world = WorldFor("SetGravity")) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision"))
    world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = WorldFor("GetIgnoreLayerCollision");
  // Without a world no pair of layers counts as ignored.
  return world != nullptr && world->GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* world = WorldFor("SyncTransforms")) world->SyncTransforms();
}

}  // namespace Engine
