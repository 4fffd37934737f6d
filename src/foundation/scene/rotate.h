#pragma once
// Rotate: spins its object in local space by eulerAngle degrees a second; with timeScale unset it
// keeps turning while the game is paused by a time scale of 0.

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace DovelUtility {

class Rotate final : public Engine::Behaviour {
  ENGINE_COMPONENT(Rotate)

 public:
  static void Describe(Engine::ComponentDescriptor<Rotate>& d) {
    d.Field("eulerAngle", &Rotate::eulerAngle).Field("timeScale", &Rotate::timeScale);
  }

  Engine::Vector3 eulerAngle{0.0f, 0.0f, 0.0f};
  bool timeScale = true;

 protected:
  void Update() override;
};

}  // namespace DovelUtility
