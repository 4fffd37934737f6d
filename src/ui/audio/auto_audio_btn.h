#pragma once
// AutoAudioBtn: put next to a button, it plays a sound on the effect player when a click
// completes (press and release on the object). The press alone plays nothing, so a press dragged
// off the button stays silent.

#include <string>

#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"

class AutoAudioBtn final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(AutoAudioBtn)

 public:
  static void Describe(Engine::ComponentDescriptor<AutoAudioBtn>& d) {
    d.Field("AudioClipPath", &AutoAudioBtn::AudioClipPath);
  }

  // Resource path of the clip to play.
  std::string AudioClipPath = "Audio/click";

  // Plays AudioClipPath on AudioManager's effect player (nothing without one).
  void OnPointerClick(Engine::PointerEventData& eventData) override;
};
