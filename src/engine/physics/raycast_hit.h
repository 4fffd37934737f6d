#pragma once
// What a physics ray cast reports about one collider it hit.

#include <cstdint>
#include <limits>

#include "engine/math/math.h"
#include "engine/scene/layer_mask.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Layer 2 is the "ignore ray cast" layer by convention; every other layer is cast against.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask{1} << kIgnoreRaycastLayer);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Pointers are valid until the next frame's physics step or the hit object's destruction,
// whichever comes first: keep a Handle to the object when the hit must outlive that.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body; null for a static collider
  SceneObject* sceneObject = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f, 1.0f, 0.0f};  // unit surface normal at the point, facing the ray
  float distance = 0.0f;             // from the ray's origin
};

}  // namespace Engine
