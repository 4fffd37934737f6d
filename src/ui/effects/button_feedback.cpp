/*
 * Maps pointer events to goals and hands the actual tweening to the subclass. Every path to a
 * tween goes through Target, which captures the rest value on first use, before anything has moved
 * the object.
 */
#include "ui/effects/button_feedback.h"

#include "ui/tween/ease_type.h"
#include "ui/tween/ui_tweener.h"

namespace TavUI {

Engine::SceneObject* ButtonFeedback::Target() {
  if (!mStarted) {
    mStarted = true;
    if (!tweenTarget) tweenTarget = Engine::Handle<Engine::SceneObject>(&GetSceneObject());
    CaptureRest(*tweenTarget.Get());
  }
  return tweenTarget.Get();
}

void ButtonFeedback::Start() {
  Target();
}

void ButtonFeedback::Move(Goal goal) {
  Engine::SceneObject* target = Target();
  // The handle can be empty when the target was destroyed after the capture.
  if (target == nullptr) return;
  if (UITweener* tween = BeginToward(*target, goal)) tween->easeType = EaseType::linear;
}

void ButtonFeedback::OnPointerEnter(Engine::PointerEventData&) {
  Move(Goal::Hover);
}
void ButtonFeedback::OnPointerDown(Engine::PointerEventData&) {
  Move(Goal::Pressed);
}
void ButtonFeedback::OnPointerClick(Engine::PointerEventData&) {}
void ButtonFeedback::OnPointerUp(Engine::PointerEventData&) {
  Move(Goal::Rest);
}
void ButtonFeedback::OnPointerExit(Engine::PointerEventData&) {
  Move(Goal::Rest);
}

void ButtonFeedback::OnDisable() {
  // Without a capture there is no rest value to return to.
  if (!mStarted) return;
  if (Engine::SceneObject* target = tweenTarget.Get()) StopAtRest(*target);
}

}  // namespace TavUI
