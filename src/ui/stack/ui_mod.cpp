/*
 * Turns names into templates and passes them to the base stack or the pool; Cover and Overlay
 * share Resolve, while Spawn looks up its single name directly.
 */
#include "ui/stack/ui_mod.h"

#include "engine/log.h"
#include "foundation/localization/l_resources.h"

namespace TavUI {

const Engine::SceneObject* UIMod::GetPrefab(std::string_view name) {
  return TavPlugin::Localization::LResources::Load<Engine::SceneObject>(name);
}

// Templates keep the order of the names, and a repeated name is added again. An empty list
// succeeds with nothing found.
bool UIMod::Resolve(const std::vector<std::string>& names, Templates& found) {
  found.clear();
  found.reserve(names.size());
  for (const std::string& name : names) {
    const Engine::SceneObject* prefab = GetPrefab(name);
    if (prefab == nullptr) {
      Engine::Log::Error("[UI] no template '{}': nothing opened", name);
      return false;
    }
    found.push_back(prefab);
  }
  return true;
}

UIGroup* UIMod::Cover(const std::vector<std::string>& names, bool /*destroyBefore*/, const UIArgs& args) {
  Templates templates;
  if (!Resolve(names, templates)) return nullptr;
  // The qualified name calls the base class directly, past any override in a derived class.
  return UIStack::Cover(templates, false, args);
}

UIGroup* UIMod::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
  Templates templates;
  if (!Resolve(names, templates)) return nullptr;
  return UIStack::Overlay(templates, args);
}

Engine::SceneObject* UIMod::Spawn(std::string_view name) {
  const Engine::SceneObject* prefab = GetPrefab(name);
  if (prefab == nullptr) {
    Engine::Log::Error("[UI] no template '{}': nothing spawned", name);
    return nullptr;
  }
  return UIPool::Spawn(*prefab);
}

}  // namespace TavUI
