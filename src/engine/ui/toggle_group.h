#pragma once
// ToggleGroup: keeps at most one of its toggles on (tabs, a choice of options). With
// allowSwitchOff false (the default) exactly one stays on once any toggle is registered: the
// first one is switched on when the group starts with none on, and clicking the one that is on
// leaves it on.
//
// Toggles join a group through their "group" field or Toggle::SetGroup, while enabled.
//
// Field: "allowSwitchOff".

#include <vector>

#include "engine/object/component_registry.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Behaviour {
  ENGINE_COMPONENT(ToggleGroup)

 public:
  static void Describe(ComponentDescriptor<ToggleGroup>& d);

  ToggleGroup() = default;
  // A copy starts with no toggles; its copied toggles join it when they are enabled.
  ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // The registered toggles, in the order they joined.
  std::vector<Toggle*> Toggles() const;
  // Switches every toggle off, even without allowSwitchOff (a reset from code).
  void SetAllTogglesOff(bool notify = true);
  // Switches the others off because toggle went on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  // Exactly one on unless allowSwitchOff: the first registered when none is, the first of those
  // on when several are.
  void EnsureValidState();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

  bool allowSwitchOff_ = false;
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Engine
