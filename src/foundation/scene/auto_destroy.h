#pragma once
// AutoDestroy: destroys its object a while after it starts (an effect or a label that only needs to
// live briefly). With ignoreTimeScale the delay runs on real time, so it ends even while the game
// is paused by a time scale of 0.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace DovelUtility {

class AutoDestroy final : public Engine::Behaviour {
  ENGINE_COMPONENT(AutoDestroy)

 public:
  static void Describe(Engine::ComponentDescriptor<AutoDestroy>& d) {
    d.Field("delay", &AutoDestroy::delay).Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
  }

  float delay = 5.0f;
  bool ignoreTimeScale = false;

 protected:
  void Start() override;
};

}  // namespace DovelUtility
