#pragma once
// SettingToggle: the on and off look of a sound switch. It follows the toggle on its own object:
// onNode shows while the toggle is on, offNode while it is off.

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/toggle.h"

class SettingToggle final : public Engine::Behaviour {
  ENGINE_COMPONENT(SettingToggle)

 public:
  static void Describe(Engine::ComponentDescriptor<SettingToggle>& d) {
    d.Field("onNode", &SettingToggle::onNode).Field("offNode", &SettingToggle::offNode);
  }

  Engine::Handle<Engine::SceneObject> onNode;
  Engine::Handle<Engine::SceneObject> offNode;

  // Shows onNode when the toggle is on and offNode when it is off (nothing without a toggle).
  void Refresh();

 protected:
  // Takes the toggle on its object and follows every change of its value.
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::Toggle> toggle_;
  int listener_ = 0;
};
