#pragma once
// CommonPlayerSetting: the app-wide frame rate and screen sleep a scene asks for, applied as soon
// as the component is created.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace DovelUtility {

class CommonPlayerSetting final : public Engine::Behaviour {
  ENGINE_COMPONENT(CommonPlayerSetting)

 public:
  static void Describe(Engine::ComponentDescriptor<CommonPlayerSetting>& d) {
    d.Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
        .Field("neverSleep", &CommonPlayerSetting::neverSleep);
  }

  int targetFrameRate = 60;
  // The screen never dims or sleeps while the game runs; unset leaves the device's own setting.
  bool neverSleep = true;

 protected:
  void Awake() override;
};

}  // namespace DovelUtility
