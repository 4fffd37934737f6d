#pragma once
// DestroyOnAwake: removes its object the moment it is created, at once rather than at the end of
// the frame; a template carrying it instantiates to nothing (Instantiate answers null).

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/runtime.h"

namespace DovelUtility {

class DestroyOnAwake final : public Engine::Behaviour {
  ENGINE_COMPONENT(DestroyOnAwake)

 public:
  static void Describe(Engine::ComponentDescriptor<DestroyOnAwake>&) {}

 protected:
  void Awake() override { Engine::DestroyImmediate(&GetSceneObject()); }
};

}  // namespace DovelUtility
