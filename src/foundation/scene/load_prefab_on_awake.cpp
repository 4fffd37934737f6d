/*
 * Resolves the entries of both lists to templates during Awake and hands each one found to Place,
 * which makes the copy.
 */
#include "foundation/scene/load_prefab_on_awake.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/resources/u_resources.h"

namespace DovelUtility {

void LoadPrefabOnAwake::Awake() {
  for (const Engine::Handle<Engine::SceneObject>& prefab : Prefabs) {
    // A handle answers null once its object is destroyed, so a lost template costs only its own
    // entry.
    if (const Engine::SceneObject* original = prefab.Get()) {
      Place(*original);
    } else {
      Engine::Log::Warning("[LoadPrefabOnAwake] '{}' names a template that is gone; skipped", Name());
    }
  }
  for (const std::string& path : PrefabsInRes) {
    const Engine::SceneObject* original = TavPlugin::Res::UResources::Load<Engine::SceneObject>(path);
    if (original == nullptr) {
      Engine::Log::Error("[LoadPrefabOnAwake] '{}': no template at \"{}\"; skipped", Name(), path);
      continue;
    }
    Place(*original);
  }
}

void LoadPrefabOnAwake::Place(const Engine::SceneObject& original) {
  if (_asParent) {
    // The false keeps the local placement: a template at x = 1 under a parent at x = 10 lands at
    // 11.
    Engine::Instantiate(original, &GetSceneObject(), false);
  } else {
    Engine::Instantiate(original);
  }
}

}  // namespace DovelUtility
