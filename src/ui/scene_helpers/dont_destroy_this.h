#pragma once
// DontDestroyThis: keeps its object (a root) across scene loads from the moment it is created.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/runtime.h"

namespace TavUI {

class DontDestroyThis final : public Engine::Behaviour {
  ENGINE_COMPONENT(DontDestroyThis)

 public:
  static void Describe(Engine::ComponentDescriptor<DontDestroyThis>&) {}

 protected:
  void Awake() override { Engine::DontDestroyOnLoad(&GetSceneObject()); }
};

}  // namespace TavUI
