#pragma once
// UIButtonRotation: button feedback by rotation. hover and pressed are Euler angles (degrees)
// turned after the rest rotation, the target's local rotation at start.

#include "engine/math/math.h"
#include "ui/effects/button_feedback.h"

namespace TavUI {

class UIButtonRotation final : public ButtonFeedback {
  ENGINE_COMPONENT(UIButtonRotation)

 public:
  static void Describe(Engine::ComponentDescriptor<UIButtonRotation>& d) { d.Inherit<ButtonFeedback>(); }

  UIButtonRotation() : ButtonFeedback(Engine::Vector3(0.0f), Engine::Vector3(0.0f), 0.2f) {}

 protected:
  void CaptureRest(Engine::SceneObject& target) override;
  UITweener* BeginToward(Engine::SceneObject& target, Goal goal) override;
  void StopAtRest(Engine::SceneObject& target) override;

 private:
  Engine::Quaternion mRot;
};

}  // namespace TavUI
