#pragma once
// UIButtonScale: button feedback by scale. hover and pressed are absolute scales; the rest is the
// target's local scale at start.

#include "ui/effects/button_feedback.h"

namespace TavUI {

class UIButtonScale final : public ButtonFeedback {
  ENGINE_COMPONENT(UIButtonScale)

 public:
  static void Describe(Engine::ComponentDescriptor<UIButtonScale>& d) { d.Inherit<ButtonFeedback>(); }

  UIButtonScale() : ButtonFeedback(Engine::Vector3(1.0f), Engine::Vector3(0.95f), 0.1f) {}

 protected:
  void CaptureRest(Engine::SceneObject& target) override;
  UITweener* BeginToward(Engine::SceneObject& target, Goal goal) override;
  void StopAtRest(Engine::SceneObject& target) override;

 private:
  Engine::Vector3 mScale = Engine::Vector3(1.0f);
};

}  // namespace TavUI
