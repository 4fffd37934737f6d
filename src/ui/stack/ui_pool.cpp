#include "ui/stack/ui_pool.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI {

void UIPool::Awake() {
  prefabToList_.clear();
  insToList_.clear();
}

UIPool::InstanceKey UIPool::KeyOf(const Engine::SceneObject& instance) {
  return {instance.Slot().index, instance.Slot().generation};
}

Engine::SceneObject* UIPool::Spawn(const Engine::SceneObject& prefab) {
  std::unique_ptr<UIPoolObjList>& slot = prefabToList_[&prefab];
  if (!slot) {
    slot = std::make_unique<UIPoolObjList>();
    slot->templateName = prefab.Name();
  }
  UIPoolObjList& list = *slot;

  Engine::SceneObject* instance = nullptr;
  while (instance == nullptr && !list.despawned.empty()) {
    Engine::Handle<Engine::SceneObject> first = list.despawned.front();
    list.despawned.erase(list.despawned.begin());
    instance = first.Get();
    if (instance == nullptr || instance->IsMarkedForDestroy()) {
      instance = nullptr;
      Engine::Log::Error("生成物体:{}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                         list.templateName);
    }
  }
  if (instance == nullptr) {
    instance = Engine::Instantiate(prefab, &GetSceneObject(), false);
    if (instance == nullptr) return nullptr;
  }

  list.spawned.push_back(instance->GetHandle());
  insToList_[KeyOf(*instance)] = &list;
  instance->SetActive(true);
  for (IUIPoolBehaviour* behaviour : instance->GetComponents<IUIPoolBehaviour>())
    behaviour->OnUISpawned();
  return instance;
}

void UIPool::Despawn(Engine::SceneObject* instance, bool destroy) {
  if (instance == nullptr) return;
  auto found = insToList_.find(KeyOf(*instance));
  if (found == insToList_.end()) return;
  UIPoolObjList& list = *found->second;
  const Engine::Handle<Engine::SceneObject> handle = instance->GetHandle();
  std::erase(list.spawned, handle);
  if (!destroy) list.despawned.push_back(handle);
  insToList_.erase(found);

  for (IUIPoolBehaviour* behaviour : instance->GetComponents<IUIPoolBehaviour>())
    behaviour->OnUIDespawn();
  // A callback may have destroyed it already.
  instance = handle.Get();
  if (instance == nullptr) return;
  if (destroy) {
    Engine::Destroy(instance);
  } else {
    instance->SetActive(false);
    instance->SetParent(&GetSceneObject(), true);
  }
}

void UIPool::Clean(bool destroy) {
  for (auto& [prefab, list] : prefabToList_) {
    if (destroy) {
      for (auto* instances : {&list->spawned, &list->despawned}) {
        for (const Engine::Handle<Engine::SceneObject>& handle : *instances) {
          if (Engine::SceneObject* instance = handle.Get()) Engine::Destroy(instance);
        }
      }
    }
    list->spawned.clear();
    list->despawned.clear();
  }
  prefabToList_.clear();
  insToList_.clear();
}

const UIPoolObjList* UIPool::ListOf(const Engine::SceneObject& prefab) const {
  auto found = prefabToList_.find(&prefab);
  return found == prefabToList_.end() ? nullptr : found->second.get();
}

}  // namespace TavUI
