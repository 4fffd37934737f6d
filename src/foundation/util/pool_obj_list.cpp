/*
 * Moves instance handles between the handed-out and parked lists, taking from the front of the
 * parked list and adding at its back.
 */
#include "foundation/util/pool_obj_list.h"

#include <algorithm>

namespace DovelUtility {

Engine::Handle<Engine::SceneObject> PoolObjList::TakeFirstDespawned() {
  if (despawned_.empty()) return {};
  Engine::Handle<Engine::SceneObject> first = despawned_.front();
  despawned_.erase(despawned_.begin());
  return first;
}

void PoolObjList::MoveToDespawned(Engine::SceneObject& instance) {
  const Engine::Handle<Engine::SceneObject> handle = instance.GetHandle();
  std::erase(spawned_, handle);
  despawned_.push_back(handle);
  // Comes last so that callbacks run by the deactivation find both lists settled.
  instance.SetActive(false);
}

void PoolObjList::Clear() {
  spawned_.clear();
  despawned_.clear();
}

}  // namespace DovelUtility
