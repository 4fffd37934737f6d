/*
 * Implements the on / off state of a toggle, its membership in a group and the fade of its
 * graphic. Clicks and both setters end in Set, which stores the value, lets the joined group
 * react, starts the graphic's change and raises the event last. group_ is the configured group,
 * while joined_ is the one the toggle is registered with and the only one Set asks. Update
 * advances a running fade.
 */
#include "engine/ui/toggle.h"

#include "engine/time/time.h"
#include "engine/ui/toggle_group.h"

namespace Engine {
namespace {

// Time for a full fade from 0 to 1; a frame of 0.025 seconds moves the alpha by 0.25.
constexpr float kFadeSeconds = 0.1f;

void SetGraphicAlpha(Graphic& graphic, float alpha) {
  Color color = graphic.RendererColor();
  color.a = alpha;
  graphic.SetRendererColor(color);
}

}  // namespace

void Toggle::Describe(ComponentDescriptor<Toggle>& d) {
  d.Inherit<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic_)
      .Field("group", &Toggle::group_)
      .Field("toggleTransition", &Toggle::toggleTransition_,
             {{"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}})
      .Field("onValueChanged", &Toggle::onValueChanged_)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

// joined_ and graphicAlpha_ are left at their defaults: the copy is not registered anywhere yet
// and joins its group in OnEnable.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      IPointerClickHandler(other),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_),
      toggleTransition_(other.toggleTransition_),
      onValueChanged_(other.onValueChanged_) {}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  const bool was = isOn_;
  // Stored before the group is asked. When B goes on, the group calls Set(false) on A, and A may
  // go off only because B already counts as on.
  isOn_ = on;
  ToggleGroup* group = joined_.Get();
  if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // The group refuses to lose its last toggle that is on unless it allows switching off.
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  // A refused switch-off leaves the value as it was: that is no change to tell anyone about.
  if (notify && isOn_ != was) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = Handle<Graphic>(graphic);
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  group_ = Handle<ToggleGroup>(group);
  // An inactive toggle only remembers the group; OnEnable does the joining.
  if (IsActiveAndEnabled()) JoinGroup(group);
}

void Toggle::JoinGroup(ToggleGroup* group) {
  if (ToggleGroup* old = joined_.Get(); old != nullptr && old != group) old->Unregister(*this);
  joined_ = Handle<ToggleGroup>(group);
  if (group == nullptr) return;
  group->Register(*this);
  if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup(group_.Get());
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = joined_.Get()) group->Unregister(*this);
  // Without a joined group, Set no longer applies the group's rule while the toggle is disabled.
  joined_ = Handle<ToggleGroup>();
  graphicAlpha_ = -1.0f;
  Selectable::OnDisable();
}

void Toggle::PlayEffect(bool instant) {
  Graphic* graphic = graphic_.Get();
  if (graphic == nullptr) return;
  const float target = isOn_ ? 1.0f : 0.0f;
  if (instant || !IsActiveAndEnabled()) {
    graphicAlpha_ = -1.0f;
    SetGraphicAlpha(*graphic, target);
    return;
  }
  // The fade starts from the alpha now shown, so a toggle flipped back at 0.6 fades from 0.6
  // without a jump.
  graphicAlpha_ = graphic->RendererColor().a;
}

void Toggle::Update() {
  Selectable::Update();
  if (graphicAlpha_ < 0.0f) return;
  Graphic* graphic = graphic_.Get();
  if (graphic == nullptr) {
    graphicAlpha_ = -1.0f;
    return;
  }
  const float target = isOn_ ? 1.0f : 0.0f;
  graphicAlpha_ = Mathf::MoveTowards(graphicAlpha_, target, Time::UnscaledDeltaTime() / kFadeSeconds);
  SetGraphicAlpha(*graphic, graphicAlpha_);
  // The exact comparison relies on MoveTowards returning the target itself once it is within
  // reach.
  if (graphicAlpha_ == target) graphicAlpha_ = -1.0f;
}

}  // namespace Engine
