#pragma once
// UIButtonActivate: a click on the control sets `target` active (state true) or inactive.

#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"

namespace TavUI {

class UIButtonActivate final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(UIButtonActivate)

 public:
  static void Describe(Engine::ComponentDescriptor<UIButtonActivate>& d) {
    d.Field("target", &UIButtonActivate::target).Field("state", &UIButtonActivate::state);
  }

  Engine::Handle<Engine::SceneObject> target;
  bool state = true;

  // Nothing without a target.
  void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace TavUI
