/*
 * Hands out, takes back and forgets pooled scene objects. Spawn looks up the template's list,
 * reuses a living parked instance or copies the template, and records the result in insToList_;
 * Despawn uses that record to find the list again and parks the instance there. The two maps must
 * change together, because insToList_ points into the nodes of prefabToList_. Callbacks run during
 * activation, deactivation and pool messages may destroy the instance, so it is resolved again
 * through its handle after them.
 */
#include "foundation/util/pool.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "foundation/util/pool_object.h"

namespace DovelUtility {

using Engine::Handle;
using Engine::SceneObject;

// The maps are left empty on purpose: copied pointers in insToList_ would still lead into the
// other pool's lists, and both pools could hand out the same parked instance.
Pool::Pool(const Pool& other)
    : Engine::Behaviour(other),
      asParentWhenSpawn_(other.asParentWhenSpawn_),
      asParentAfterDespawn_(other.asParentAfterDespawn_),
      sendPoolMsg_(other.sendPoolMsg_) {}

// Both parts count, so an object that shares an index but has another generation gets its own key.
Pool::Key Pool::KeyOf(const SceneObject& object) {
  const Handle<SceneObject> handle = object.GetHandle();
  return {handle.Index(), handle.Generation()};
}

// Covers two states: the handle no longer resolves, or the object still exists but is already
// marked.
bool Pool::IsDead(const Handle<SceneObject>& instance) {
  const SceneObject* object = instance.Get();
  return object == nullptr || object->IsMarkedForDestroy();
}

Pool::TemplateList* Pool::HandedOutListOf(const SceneObject& instance) {
  auto found = insToList_.find(KeyOf(instance));
  return found == insToList_.end() ? nullptr : found->second;
}

const PoolObjList* Pool::ListOf(const SceneObject& templateObject) const {
  auto found = prefabToList_.find(KeyOf(templateObject));
  return found == prefabToList_.end() ? nullptr : &found->second.list;
}

SceneObject* Pool::Spawn(const SceneObject& templateObject) {
  return Spawn(templateObject, Engine::kVector3Zero, Engine::kQuaternionIdentity);
}

SceneObject* Pool::Spawn(const SceneObject& templateObject, Engine::Vector3 position) {
  return Spawn(templateObject, position, Engine::kQuaternionIdentity);
}

SceneObject* Pool::Spawn(const SceneObject& templateObject, Engine::Vector3 position,
                         const Engine::Quaternion& rotation) {
  // The name is stored when the entry is first made. The entry stays even if copying the template
  // fails below, so ListOf then returns an empty list rather than null.
  auto [entry, made] = prefabToList_.try_emplace(KeyOf(templateObject));
  TemplateList& templateList = entry->second;
  if (made) templateList.templateName = templateObject.Name();

  SceneObject* instance = nullptr;
  // Each pass removes one parked entry, so the loop ends. With two dead entries ahead of a living
  // one, it logs two lines and reuses the third.
  while (instance == nullptr && !templateList.list.Despawned().empty()) {
    SceneObject* parked = templateList.list.TakeFirstDespawned().Get();
    if (parked == nullptr || parked->IsMarkedForDestroy()) {
      Engine::Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                         templateList.templateName);
      continue;
    }
    parked->GetTransform().SetPositionAndRotation(position, rotation);
    instance = parked;
  }
  if (instance == nullptr) {
    instance = Engine::Instantiate(templateObject);
    if (instance == nullptr) {
      Engine::Log::Error("[Pool] Could not make an instance of '{}'", templateList.templateName);
      return nullptr;
    }
    instance->GetTransform().SetPositionAndRotation(position, rotation);
  }
  // Recorded before activation, so callbacks run by SetActive already find the instance handed
  // out.
  templateList.list.AddSpawned(instance->GetHandle());
  insToList_[KeyOf(*instance)] = &templateList;

  const Handle<SceneObject> handle = instance->GetHandle();
  if (asParentWhenSpawn_) instance->SetParent(&GetSceneObject(), true);
  instance->SetActive(true);
  // Activation runs the instance's own callbacks, which may destroy it.
  if (handle.Get() == nullptr) return nullptr;
  if (sendPoolMsg_) {
    if (auto* poolObject = instance->GetComponent<IPoolObject>()) poolObject->OnPoolSpawn();
  }
  // OnPoolSpawn may destroy the instance too, hence a fresh lookup instead of returning the raw
  // pointer.
  return handle.Get();
}

void Pool::Despawn(SceneObject* instance) {
  if (instance == nullptr) throw std::invalid_argument("ins回收实例不能为空");
  TemplateList* templateList = HandedOutListOf(*instance);
  if (templateList == nullptr) {
    Engine::Log::Error("{} 没有找到回收实例对应的列表,将会直接销毁该物体{}", instance->Name(),
                       instance->InstanceSlot());
    Engine::Destroy(instance);
    return;
  }
  const Handle<SceneObject> handle = instance->GetHandle();
  // From here on a second return of the same instance, even from a callback below, counts as
  // unknown.
  insToList_.erase(KeyOf(*instance));
  if (instance->IsMarkedForDestroy()) {
    // Parking it would only hand a dying object out again later.
    Engine::Log::Error("[Pool] An instance of '{}' being destroyed was returned; it is dropped",
                       templateList->templateName);
    templateList->list.ForgetSpawned(handle);
    return;
  }
  templateList->list.MoveToDespawned(*instance);
  // Deactivation runs the instance's own callbacks, which may destroy it.
  SceneObject* parked = handle.Get();
  if (parked == nullptr) return;
  if (sendPoolMsg_) {
    if (auto* poolObject = parked->GetComponent<IPoolObject>()) poolObject->OnPoolDespawn();
  }
  // The handle is tested once more because OnPoolDespawn may have destroyed the object behind
  // parked.
  if (asParentAfterDespawn_ && handle.Get() != nullptr) parked->SetParent(&GetSceneObject(), true);
}

void Pool::DespawnAll(const SceneObject& templateObject) {
  auto found = prefabToList_.find(KeyOf(templateObject));
  if (found == prefabToList_.end()) {
    throw std::invalid_argument("没有找到prefab对应的实例池" + templateObject.Name());
  }
  TemplateList& templateList = found->second;
  // A snapshot: despawning edits the list being walked.
  const std::vector<Handle<SceneObject>> handedOut = templateList.list.Spawned();
  for (const Handle<SceneObject>& instance : handedOut) {
    // Tested at each instance's own turn, since callbacks of an earlier Despawn may have destroyed
    // a later one.
    if (IsDead(instance)) {
      Engine::Log::Error("[Pool] A handed-out instance of '{}' was destroyed outside the pool; skipped",
                         templateList.templateName);
      templateList.list.ForgetSpawned(instance);
      // The key is built from the handle, as KeyOf needs an object that still exists.
      insToList_.erase({instance.Index(), instance.Generation()});
      continue;
    }
    Despawn(instance.Get());
  }
}

// A dead handed-out instance is logged, a dead parked one is passed over silently. Afterwards
// DespawnAll throws for the old templates until they are spawned again.
void Pool::Clean(bool destroy) {
  if (destroy) {
    for (auto& [key, templateList] : prefabToList_) {
      for (const Handle<SceneObject>& instance : templateList.list.Spawned()) {
        if (IsDead(instance)) {
          Engine::Log::Error("[Pool] A handed-out instance of '{}' was destroyed outside the pool; skipped",
                             templateList.templateName);
          continue;
        }
        Engine::Destroy(instance.Get());
      }
      for (const Handle<SceneObject>& instance : templateList.list.Despawned()) {
        if (!IsDead(instance)) Engine::Destroy(instance.Get());
      }
    }
  }
  for (auto& [key, templateList] : prefabToList_)
    templateList.list.Clear();
  prefabToList_.clear();
  // Instances left in the scene lose their record here, so passing one to Despawn later logs an
  // error and destroys it.
  insToList_.clear();
}

}  // namespace DovelUtility
