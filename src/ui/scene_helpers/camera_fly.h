#pragma once
// CameraFly: a test scene's camera flown by the arrow or WASD keys, in its own axes: sideways and
// forwards at speed units a second, boostSpeed while the left Shift key is held.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class CameraFly final : public Engine::Behaviour {
  ENGINE_COMPONENT(CameraFly)

 public:
  static void Describe(Engine::ComponentDescriptor<CameraFly>& d) {
    d.Field("speed", &CameraFly::speed).Field("boostSpeed", &CameraFly::boostSpeed);
  }

  float speed = 10.0f;
  float boostSpeed = 20.0f;

 protected:
  void Update() override;
};

}  // namespace TavUI
