#pragma once
// LoadPrefabOnAwake: instantiates templates when it is created: first those it references
// (Prefabs), then those loaded by path through UResources (PrefabsInRes, downloaded copies
// first), each in order. With _asParent each copy becomes a child of this object, keeping the
// template's local placement. A path that loads nothing is logged and skipped.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace DovelUtility {

class LoadPrefabOnAwake final : public Engine::Behaviour {
  ENGINE_COMPONENT(LoadPrefabOnAwake)

 public:
  static void Describe(Engine::ComponentDescriptor<LoadPrefabOnAwake>& d) {
    d.Field("_asParent", &LoadPrefabOnAwake::_asParent)
        .Field("Prefabs", &LoadPrefabOnAwake::Prefabs)
        .Field("PrefabsInRes", &LoadPrefabOnAwake::PrefabsInRes);
  }

  bool _asParent = false;
  std::vector<Engine::Handle<Engine::SceneObject>> Prefabs;
  std::vector<std::string> PrefabsInRes;

 protected:
  void Awake() override;

 private:
  void Place(const Engine::SceneObject& original);
};

}  // namespace DovelUtility
