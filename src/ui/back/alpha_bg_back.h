#pragma once
// AlphaBGBack: on a dialog's dimming background. A tap on the dimmer, or the back key, closes the
// dialog group it belongs to (destroying it), but only while that group is its stack's top one.

#include "engine/events/pointer_handlers.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class AlphaBGBack final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(AlphaBGBack)

 public:
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Update() override;
};

}  // namespace TavUI
