#pragma once
// ShowByFunc: shows or hides objects by the answer of a true/false query named in the template
// (the targets, or this object when there are none), once, when created. Only queries the
// target's class registered as predicates are asked: the name comes from data, possibly from a
// downloaded copy, so it can never reach a method that acts.

#include <string>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace TavUI {

class ShowByFunc final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShowByFunc)

 public:
  static void Describe(Engine::ComponentDescriptor<ShowByFunc>& d) {
    d.Field("InvokeTarget", &ShowByFunc::InvokeTarget)
        .Field("FuncName", &ShowByFunc::FuncName)
        .Field("Show", &ShowByFunc::Show)
        .Field("Targets", &ShowByFunc::Targets);
  }

  Engine::Handle<Engine::Component> InvokeTarget;
  std::string FuncName;
  bool Show = true;
  std::vector<Engine::Handle<Engine::SceneObject>> Targets;

  // Asks the query and sets the visibility; after a lookup error every object stays as it is.
  void Apply();

 protected:
  void Awake() override { Apply(); }
};

}  // namespace TavUI
