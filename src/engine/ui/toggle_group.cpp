/*
 * Keeps the list of registered toggles and enforces how many may be on. It changes them through
 * Toggle::Set, which calls back into the group, so its methods must cope with being re-entered.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace Engine {

void ToggleGroup::Describe(ComponentDescriptor<ToggleGroup>& d) {
  d.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

// Returns a separate list, so the loops over it survive listeners that make toggles join or leave
// meanwhile. Handles whose toggle is gone are left out.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles;
  for (const Handle<Toggle>& handle : toggles_) {
    if (Toggle* toggle = handle.Get()) toggles.push_back(toggle);
  }
  return toggles;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = Toggles();
  std::erase_if(on, [](const Toggle* toggle) { return !toggle->IsOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff_;
  // The group's own rule would keep the last one on.
  allowSwitchOff_ = true;
  for (Toggle* toggle : Toggles())
    toggle->Set(false, notify);
  allowSwitchOff_ = allowed;
}

// The given toggle must already be on; otherwise the last other one would refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* other : Toggles()) {
    if (other != &toggle) other->Set(false, notify);
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> toggles = Toggles();
  if (toggles.empty()) return;
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.empty() && !allowSwitchOff_) {
    toggles.front()->SetIsOn(true);
    // SetIsOn tells the group only if both are active; this call covers the remaining case and
    // does nothing to toggles already off.
    NotifyToggleOn(*toggles.front());
  } else if (on.size() > 1) {
    NotifyToggleOn(*on.front());
  }
}

void ToggleGroup::Start() {
  EnsureValidState();
}

void ToggleGroup::OnEnable() {
  // Toggles enabled before the group could not ask it; they joined anyway, now the rule holds.
  if (!toggles_.empty()) EnsureValidState();
}

void ToggleGroup::Register(Toggle& toggle) {
  const Handle<Toggle> handle(&toggle);
  // Joining again keeps the toggle's place, which decides who is first in EnsureValidState.
  if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end()) toggles_.push_back(handle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  const Handle<Toggle> handle(&toggle);
  std::erase(toggles_, handle);
  std::erase_if(toggles_, [](const Handle<Toggle>& entry) { return entry.Get() == nullptr; });
}

}  // namespace Engine
