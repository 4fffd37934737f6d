/*
 * Scales a button by tweening between its captured rest and two fixed scales.
 */
#include "ui/effects/ui_button_scale.h"

#include "engine/object/transform.h"
#include "ui/tween/tween_scale.h"

namespace TavUI {

void UIButtonScale::CaptureRest(Engine::SceneObject& target) {
  mScale = target.GetTransform().LocalScale();
}

UITweener* UIButtonScale::BeginToward(Engine::SceneObject& target, Goal goal) {
  // Goals are not multiplied by the rest: a button resting at 2 goes to 0.95 when pressed by
  // default, not 1.9.
  const Engine::Vector3 scale = goal == Goal::Hover ? hover : goal == Goal::Pressed ? pressed : mScale;
  return TweenScale::Begin(target, duration, scale);
}

void UIButtonScale::StopAtRest(Engine::SceneObject& target) {
  if (auto* tween = target.GetComponent<TweenScale>()) {
    tween->SetValue(mScale);
    tween->SetEnabled(false);
  }
}

}  // namespace TavUI
