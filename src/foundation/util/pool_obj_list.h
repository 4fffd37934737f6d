#pragma once
// PoolObjList: the instances a Pool made from one template, each either handed out (Spawned) or
// parked for reuse (Despawned). The lists keep the order in which instances entered them, so
// reuse takes the longest-parked instance first. Instances are kept by handle: one destroyed
// from outside simply stops resolving.

#include <vector>

#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace DovelUtility {

class PoolObjList {
 public:
  using Instances = std::vector<Engine::Handle<Engine::SceneObject>>;

  const Instances& Spawned() const { return spawned_; }
  const Instances& Despawned() const { return despawned_; }

  void AddSpawned(Engine::Handle<Engine::SceneObject> instance) { spawned_.push_back(instance); }
  // Takes the first parked entry out, living or not; null handle when none is parked.
  Engine::Handle<Engine::SceneObject> TakeFirstDespawned();
  // Moves the instance from the handed-out list to the parked one and deactivates it.
  void MoveToDespawned(Engine::SceneObject& instance);
  // Drops a handed-out entry without touching its object (which may be gone).
  void ForgetSpawned(Engine::Handle<Engine::SceneObject> instance) { std::erase(spawned_, instance); }
  void Clear();

 private:
  Instances spawned_;
  Instances despawned_;
};

}  // namespace DovelUtility
