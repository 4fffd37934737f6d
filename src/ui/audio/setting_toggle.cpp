/*
 * Mirrors a toggle's value onto two nodes by listening for changes between Awake and OnDestroy.
 */
#include "ui/audio/setting_toggle.h"

#include "engine/log.h"

// Only subscribes: the nodes keep their state until the first change or an explicit Refresh. The
// toggle must already be on the object.
void SettingToggle::Awake() {
  Engine::Toggle* toggle = GetComponent<Engine::Toggle>();
  if (toggle == nullptr) {
    Engine::Log::Warning("[SettingToggle] no toggle on '{}'", Name());
    return;
  }
  toggle_ = Engine::Handle<Engine::Toggle>(toggle);
  // The lambda captures this, so OnDestroy has to remove it by the id kept here.
  listener_ = toggle->OnValueChanged().AddListener([this](const bool&) { Refresh(); });
}

void SettingToggle::OnDestroy() {
  // The toggle may have gone first; its listeners went with it then.
  if (Engine::Toggle* toggle = toggle_.Get()) toggle->OnValueChanged().RemoveListener(listener_);
}

void SettingToggle::Refresh() {
  const Engine::Toggle* toggle = toggle_.Get();
  if (toggle == nullptr) return;
  if (Engine::SceneObject* on = onNode.Get()) on->SetActive(toggle->IsOn());
  if (Engine::SceneObject* off = offNode.Get()) off->SetActive(!toggle->IsOn());
}
