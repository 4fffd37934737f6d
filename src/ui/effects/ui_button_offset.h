#pragma once
// UIButtonOffset: button feedback by position. hover and pressed are offsets from the rest.
//
// The rest is the position TweenPosition moves: the anchored position of a UI element (z left
// alone), the local position of any other object. A UI element's local position differs from its
// anchored one whenever its anchors are away from its parent's pivot, and mixing the two made a
// corner-anchored button jump on its first hover and again when disabled.

#include "ui/effects/button_feedback.h"

namespace TavUI {

class UIButtonOffset final : public ButtonFeedback {
  ENGINE_COMPONENT(UIButtonOffset)

 public:
  static void Describe(Engine::ComponentDescriptor<UIButtonOffset>& d) { d.Inherit<ButtonFeedback>(); }

  UIButtonOffset() : ButtonFeedback(Engine::Vector3(0.0f), Engine::Vector3(2.0f, -2.0f, 0.0f), 0.2f) {}

 protected:
  void CaptureRest(Engine::SceneObject& target) override;
  UITweener* BeginToward(Engine::SceneObject& target, Goal goal) override;
  void StopAtRest(Engine::SceneObject& target) override;

 private:
  Engine::Vector3 mPos = Engine::Vector3(0.0f);
};

}  // namespace TavUI
