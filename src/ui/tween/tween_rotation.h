#pragma once
// TweenRotation: turns the object between two sets of Euler angles (degrees). Each angle is
// mixed on its own with the factor clamped to 0..1, so a spin never swings past its end.

#include "engine/math/math.h"
#include "ui/tween/ui_tweener.h"

namespace TavUI {

class TweenRotation final : public UITweener {
  ENGINE_COMPONENT(TweenRotation)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenRotation>& d);

  Engine::Vector3 from = Engine::kVector3Zero;
  Engine::Vector3 to = Engine::kVector3Zero;
  bool worldSpace = false;

  Engine::Quaternion value() const;
  void SetValue(const Engine::Quaternion& rotation);

  void SetStartToCurrentValue() override { from = Engine::QuaternionToEuler(value()); }
  void SetEndToCurrentValue() override { to = Engine::QuaternionToEuler(value()); }
  void SetCurrentValueToStart() { SetValue(Engine::QuaternionEuler(from)); }
  void SetCurrentValueToEnd() { SetValue(Engine::QuaternionEuler(to)); }

  static TweenRotation* Begin(Engine::SceneObject& object, float duration, const Engine::Quaternion& rotation,
                              bool worldSpace = false);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace TavUI
