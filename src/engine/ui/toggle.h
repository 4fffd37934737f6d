#pragma once
// Toggle: a selectable with an on / off state (a check box, a tab). A click flips it while
// interactable; its graphic (the check mark) is shown while on and hidden while off.
//
// onValueChanged is raised with the new value only when the value really changes: setting the
// value it already has, or an attempt its group refuses (switching off the last toggle of a
// group that does not allow that), raises nothing. SetIsOnWithoutNotify changes it silently.
//
// In a ToggleGroup at most one toggle is on: switching one on switches the others off (each
// raising its own event first, then the new one raises its event).
//
// Fields: those of Selectable, "isOn", "graphic", "group", "toggleTransition" (None, Fade),
// "onValueChanged" (bool).

#include "engine/ui/selectable.h"
#include "engine/ui/selectable_value_event.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)

 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  static void Describe(ComponentDescriptor<Toggle>& d);

  Toggle() = default;
  Toggle(const Toggle& other);

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ValueEvent<bool>& OnValueChanged() { return onValueChanged_; }

  // The graphic shown while on (null: none).
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition GetToggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }

  ToggleGroup* Group() const { return group_.Get(); }
  // Leaves the old group and joins the new one (null: none). A toggle already on that joins
  // switches the group's other toggles off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  // Shows or hides the graphic; instant skips the fade.
  void PlayEffect(bool instant);
  void JoinGroup(ToggleGroup* group);

  bool isOn_ = false;
  Handle<Graphic> graphic_;
  Handle<ToggleGroup> group_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  ValueEvent<bool> onValueChanged_;

  Handle<ToggleGroup> joined_;  // the group this toggle is registered with
  float graphicAlpha_ = -1.0f;  // shown alpha of the fade in progress; < 0: none
};

}  // namespace Engine
