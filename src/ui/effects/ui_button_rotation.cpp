/*
 * Turns a button by tweening its local rotation between the captured rest and the rest combined
 * with an Euler offset, each goal computed afresh from mRot.
 */
#include "ui/effects/ui_button_rotation.h"

#include "engine/object/transform.h"
#include "ui/tween/tween_rotation.h"

namespace TavUI {

void UIButtonRotation::CaptureRest(Engine::SceneObject& target) {
  mRot = target.GetTransform().LocalRotation();
}

UITweener* UIButtonRotation::BeginToward(Engine::SceneObject& target, Goal goal) {
  Engine::Quaternion rotation = mRot;
  // The offset stands on the right of the product, so it turns about the target's own rested axes.
  if (goal == Goal::Hover) rotation = mRot * Engine::QuaternionEuler(hover);
  if (goal == Goal::Pressed) rotation = mRot * Engine::QuaternionEuler(pressed);
  return TweenRotation::Begin(target, duration, rotation, false);
}

void UIButtonRotation::StopAtRest(Engine::SceneObject& target) {
  if (auto* tween = target.GetComponent<TweenRotation>()) {
    tween->worldSpace = false;
    tween->SetValue(mRot);
    tween->SetEnabled(false);
  }
}

}  // namespace TavUI
