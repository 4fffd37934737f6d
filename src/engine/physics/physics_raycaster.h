#pragma once
// PhysicsRaycaster: lets the EventSystem find 3D colliders under the pointer. Put it on the camera
// object (or set a camera); it casts from that camera through the screen point and reports every
// collider hit, nearest first, on the layers both the camera's culling mask and the event mask let
// through, up to the camera's far plane.

#include "engine/events/raycaster.h"
#include "engine/object/handle.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/camera.h"

namespace Engine {

class PhysicsRaycaster : public Raycaster {
 public:
  PhysicsRaycaster() = default;
  PhysicsRaycaster(const PhysicsRaycaster& other) = default;

  // The camera cast from: the one set here, else a Camera on this object, else Camera::Main().
  Camera* EventCamera() const;
  void SetCamera(Camera* camera) { camera_ = Handle<Camera>(camera); }
  // Layers whose objects take pointer events (all by default).
  LayerMask EventMask() const { return eventMask_; }
  void SetEventMask(LayerMask mask) { eventMask_ = mask; }

  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;

 private:
  Handle<Camera> camera_;
  LayerMask eventMask_ = kAllLayers;
};

}  // namespace Engine
