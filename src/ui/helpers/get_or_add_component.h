#pragma once
// GetOrAddComponent: the component of kind T on the object, added when it has none.

#include "engine/object/scene_object.h"

namespace TavUI {

template <typename T>
T* GetOrAddComponent(Engine::SceneObject& object) {
  if (T* found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace TavUI
