#pragma once
// LoadedAsset: what the resource loader hands around before the caller's type is applied: a
// Resource (text asset, scene file, ...) or a template (a SceneObject), or nothing. The loader
// caches downloaded copies by path alone, so one path may be asked for as two types; AsType
// gives null (with a log line) for the wrong one instead of a bad cast.

#include <type_traits>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resource.h"
#include "engine/safe_invoke.h"

namespace TavPlugin::Res {

struct LoadedAsset {
  Engine::Resource* resource = nullptr;
  Engine::SceneObject* sceneObject = nullptr;  // a template

  bool Empty() const { return resource == nullptr && sceneObject == nullptr; }

  template <typename T>
  static LoadedAsset Of(T* asset) {
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
      return LoadedAsset{nullptr, asset};
    } else {
      return LoadedAsset{asset, nullptr};
    }
  }

  // The asset as a T; null when empty or of another type (logged with the path).
  template <typename T>
  T* AsType(std::string_view path) const {
    if (Empty()) return nullptr;
    T* typed = nullptr;
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
      typed = sceneObject;
    } else {
      static_assert(std::is_base_of_v<Engine::Resource, T>, "a SceneObject template or a Resource class");
      typed = dynamic_cast<T*>(resource);
    }
    if (typed == nullptr) {
      Engine::Log::Error("[ResManager] '{}' was loaded as {}, not as {}", path,
                         sceneObject != nullptr ? "a template" : Engine::TypeName(typeid(*resource)),
                         Engine::TypeName(typeid(T)));
    }
    return typed;
  }
};

}  // namespace TavPlugin::Res
