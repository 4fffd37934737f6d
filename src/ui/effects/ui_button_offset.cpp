/*
 * Moves a button by tweening its position between a captured rest and that rest plus an offset.
 * Goals are measured from mPos, not from where the button is now, so interrupted tweens add up to
 * no drift.
 */
#include "ui/effects/ui_button_offset.h"

#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "ui/tween/tween_position.h"

namespace TavUI {

void UIButtonOffset::CaptureRest(Engine::SceneObject& target) {
  if (const Engine::RectTransform* rect = target.GetRectTransform()) {
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    mPos = {anchored.x, anchored.y, 0.0f};
  } else {
    mPos = target.GetTransform().LocalPosition();
  }
}

UITweener* UIButtonOffset::BeginToward(Engine::SceneObject& target, Goal goal) {
  const Engine::Vector3 offset = goal == Goal::Hover     ? hover
                                 : goal == Goal::Pressed ? pressed
                                                         : Engine::Vector3(0.0f);
  // A rest of (40, -30) with the default pressed offset (2, -2) gives (42, -32).
  return TweenPosition::Begin(target, duration, mPos + offset, false);
}

void UIButtonOffset::StopAtRest(Engine::SceneObject& target) {
  // Without a TweenPosition there is no tween to stop.
  if (auto* tween = target.GetComponent<TweenPosition>()) {
    // Begin moves it in local (anchored) space; the rest is a value of that space.
    tween->worldSpace = false;
    tween->SetValue(mPos);
    tween->SetEnabled(false);
  }
}

}  // namespace TavUI
