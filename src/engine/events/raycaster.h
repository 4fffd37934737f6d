#pragma once
// Raycaster: finds what lies under a screen point for the EventSystem. Each kind of scene has its
// own: the physics raycaster for 3D colliders (engine/physics/physics_raycaster.h), a graphic
// raycaster for UI. A raycaster is a component, usually on the camera it casts from; while
// enabled it is listed for the event system of its runtime.
//
// Order of hits across raycasters: a higher Priority() first (UI above the 3D scene whatever the
// distance), then a higher sortingOrder, then the nearer distance, then the order the raycaster
// reported them in.

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace Engine {

class Raycaster;
class Runtime;
class SceneObject;

struct RaycastResult {
  Handle<SceneObject> object;  // what was hit; null: nothing
  Handle<Raycaster> module;    // the raycaster that found it
  float distance = 0.0f;       // from the camera, world units (0 for flat UI)
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f};
  Vector2 screenPosition{0.0f};
  int sortingOrder = 0;  // within one priority, higher first (UI depth)
  int index = 0;         // position in its raycaster's report

  SceneObject* Object() const { return object.Get(); }
  bool IsValid() const { return object.Get() != nullptr && module.Get() != nullptr; }
};

class Raycaster : public Behaviour {
 public:
  ~Raycaster() override;

  // Appends what lies under the screen point (pixels, origin bottom-left). Order does not matter;
  // the event system sorts.
  virtual void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) = 0;
  // Hits of a higher priority come first. 0 for the 3D scene; UI raycasters return more.
  virtual int Priority() const { return 0; }
  // Whether this raycaster's hits are user interface (EventSystem::IsPointerOverGameObject).
  virtual bool IsInterface() const { return false; }

  // The enabled raycasters of a runtime, in the order they were enabled.
  static std::vector<Raycaster*> EnabledRaycasters(const Runtime& runtime);

 protected:
  Raycaster() = default;
  Raycaster(const Raycaster& other) : Behaviour(other) {}

  // Derived classes that override these call them.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
