#pragma once
// MenuBackBtn: on a dialog's close button. A click closes the dialog group it belongs to while that
// group is its stack's top one; on a phone the back key does the same (a desktop's Escape is left
// to the dimmer's AlphaBGBack). destroy is passed to the stack's Back.

#include "engine/events/pointer_handlers.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class MenuBackBtn final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(MenuBackBtn)

 public:
  static void Describe(Engine::ComponentDescriptor<MenuBackBtn>& d) {
    d.Field("destroy", &MenuBackBtn::destroy);
  }

  void OnPointerClick(Engine::PointerEventData& eventData) override;

  bool destroy = true;

 protected:
  void Update() override;
};

}  // namespace TavUI
