#pragma once
// UIPool: instantiates templates under its own object and keeps released instances for reuse,
// first released, first reused. Spawn and Despawn tell the instance's root components that
// implement IUIPoolBehaviour.
//
//   Engine::SceneObject* tip = pool->Spawn(*template);
//   pool->Despawn(tip, false);   // inactive under the pool until the next Spawn of that template

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace TavUI {

// The instances of one template.
struct UIPoolObjList {
  std::string templateName;
  std::vector<Engine::Handle<Engine::SceneObject>> spawned;
  // Oldest release first.
  std::vector<Engine::Handle<Engine::SceneObject>> despawned;
};

class UIPool : public Engine::Behaviour {
 public:
  UIPool() = default;
  // A copied pool (an instantiated template) starts empty: the instances belong to the original.
  UIPool(const UIPool& other) : Engine::Behaviour(other) {}
  UIPool& operator=(const UIPool&) = delete;

  // Null when the template cannot be instantiated.
  Engine::SceneObject* Spawn(const Engine::SceneObject& prefab);
  // An instance this pool did not hand out (or null) is ignored.
  void Despawn(Engine::SceneObject* instance, bool destroy);
  // Forgets every instance without callbacks, destroying them when asked.
  void Clean(bool destroy);

  // For checks: the list of a template, null before its first Spawn.
  const UIPoolObjList* ListOf(const Engine::SceneObject& prefab) const;

 protected:
  // The creation step.
  void Awake() override;

 private:
  // Instances are keyed by handle slot, not address: a destroyed instance's address may be
  // reused by a new object that this pool never saw.
  using InstanceKey = std::pair<std::uint32_t, std::uint32_t>;
  static InstanceKey KeyOf(const Engine::SceneObject& instance);

  std::map<const Engine::SceneObject*, std::unique_ptr<UIPoolObjList>> prefabToList_;
  std::map<InstanceKey, UIPoolObjList*> insToList_;
};

}  // namespace TavUI
