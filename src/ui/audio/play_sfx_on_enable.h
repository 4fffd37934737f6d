#pragma once
// PlaySfxOnEnable: plays a sound on the effect player each time its object is shown (enabled or
// activated), such as the jingle of a dialog popping up.

#include <string>

#include "engine/object/component_registry.h"

class PlaySfxOnEnable final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlaySfxOnEnable)

 public:
  static void Describe(Engine::ComponentDescriptor<PlaySfxOnEnable>& d) {
    d.Field("clip", &PlaySfxOnEnable::clip);
  }

  // Resource path of the clip, set in the template.
  std::string clip;

 protected:
  // Plays clip on AudioManager's effect player (nothing without one).
  void OnEnable() override;
};
