/*
 * Casts from the event camera through a screen point and appends one RaycastResult for each hit
 * PhysicsWorld::RaycastAll returns, in that order.
 */
#include "engine/physics/physics_raycaster.h"

#include "engine/object/scene_object.h"
#include "engine/physics/physics_world.h"

namespace Engine {

Camera* PhysicsRaycaster::EventCamera() const {
  if (Camera* camera = camera_.Get()) return camera;
  // A disabled Camera on this object is passed over in favour of the main camera.
  if (Camera* own = GetComponent<Camera>(); own != nullptr && own->IsActiveAndEnabled()) return own;
  return Camera::Main();
}

void PhysicsRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  const Camera* camera = EventCamera();
  if (camera == nullptr) return;
  const Ray ray = camera->ScreenPointToRay(Vector3(screenPosition, 0.0f));
  // With clip planes at 1 and 100 the cast is 99 units long.
  const float distance = camera->farClipPlane - camera->nearClipPlane;
  const LayerMask mask = camera->cullingMask & eventMask_;
  PhysicsWorld& world = PhysicsWorld::Of(GetSceneObject().GetRuntime());
  for (const RaycastHit& hit : world.RaycastAll(ray, distance, mask)) {
    RaycastResult result;
    result.object = hit.sceneObject->GetHandle();
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    results.push_back(result);
  }
}

}  // namespace Engine
