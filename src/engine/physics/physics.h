#pragma once
// Static access to the current runtime's physics world, the way game code calls it:
//   if (auto hit = Engine::Physics::Raycast(ray, 100.0f, mask)) ...
// Without a current runtime the queries hit nothing and the settings are ignored, with a log line.

#include <optional>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"

namespace Engine {

class Physics {
 public:
  Physics() = delete;

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                                           LayerMask layerMask = kDefaultRaycastLayers);
  // Nearest first, one hit per collider.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                            LayerMask layerMask = kDefaultRaycastLayers);

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Pushes transform changes to the bodies now instead of at the next step or query.
  static void SyncTransforms();
};

}  // namespace Engine
