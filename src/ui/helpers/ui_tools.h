#pragma once
// UiTools: small helpers the screen code shares. RegisterUndo and SetDirty are editor hooks that
// have nothing to do at run time.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "ui/helpers/get_or_add_component.h"

namespace TavUI {

struct UiTools {
  template <typename T>
  static T* AddMissingComponent(Engine::SceneObject& object) {
    return GetOrAddComponent<T>(object);
  }
  // Every blank (space, tab, line break) removed.
  static std::string RemoveSpaceInString(std::string_view text);
  // "<null>" for no object; else its class name after its last "/", and "/" + method when given.
  static std::string GetFuncName(const Engine::Component* obj, std::string_view method = {});
  static void RegisterUndo(const void* /*obj*/, std::string_view /*name*/) {}
  static void SetDirty(const void* /*obj*/) {}
};

}  // namespace TavUI
