#pragma once
// TweenScale: moves the object's local scale from `from` to `to`. The factor is not clamped, so
// overshooting eases visibly pass `to` (a pop).

#include "engine/math/math.h"
#include "ui/tween/ui_tweener.h"

namespace TavUI {

class TweenScale final : public UITweener {
  ENGINE_COMPONENT(TweenScale)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenScale>& d);

  Engine::Vector3 from = Engine::kVector3One;
  Engine::Vector3 to = Engine::kVector3One;

  Engine::Vector3 value() const;
  void SetValue(Engine::Vector3 scale);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenScale* Begin(Engine::SceneObject& object, float duration, Engine::Vector3 scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace TavUI
