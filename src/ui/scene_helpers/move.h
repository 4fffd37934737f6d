#pragma once
// Move: drifts its object along speed (units a second, in its own axes) on game time, so it
// stands still while the game is paused.

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class Move final : public Engine::Behaviour {
  ENGINE_COMPONENT(Move)

 public:
  static void Describe(Engine::ComponentDescriptor<Move>& d) { d.Field("speed", &Move::speed); }

  Engine::Vector3 speed{0.0f, 0.0f, 10.0f};

 protected:
  void Update() override;
};

}  // namespace TavUI
