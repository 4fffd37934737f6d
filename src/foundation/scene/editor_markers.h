#pragma once
// Components that only mark objects for the scene editor (gizmos, icons, animation sampling).
// Scenes and templates may carry them; nothing happens at run time.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace DovelUtility {

class CubeGizmos final : public Engine::Behaviour {
  ENGINE_COMPONENT(CubeGizmos)

 public:
  static void Describe(Engine::ComponentDescriptor<CubeGizmos>&) {}
};

class SphereGizmos final : public Engine::Behaviour {
  ENGINE_COMPONENT(SphereGizmos)

 public:
  static void Describe(Engine::ComponentDescriptor<SphereGizmos>&) {}
};

class ShowGizmosIcon final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShowGizmosIcon)

 public:
  static void Describe(Engine::ComponentDescriptor<ShowGizmosIcon>&) {}
};

class SampleAnimation final : public Engine::Behaviour {
  ENGINE_COMPONENT(SampleAnimation)

 public:
  static void Describe(Engine::ComponentDescriptor<SampleAnimation>&) {}
};

}  // namespace DovelUtility
