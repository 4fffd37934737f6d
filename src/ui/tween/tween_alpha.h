#pragma once
// TweenAlpha: fades the object's UI graphic (the first on the object, else in its children).
// Only alpha is written: red, green and blue are re-read from the graphic at every write, so a
// tint set by other code meanwhile is kept. With `AutoDisableByAlpha` a fully transparent
// graphic is switched off (it then costs no drawing and catches no touches) and back on as it
// becomes visible.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class Graphic;
}

namespace TavUI {

class TweenAlpha final : public UITweener {
  ENGINE_COMPONENT(TweenAlpha)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenAlpha>& d);

  float from = 1.0f;
  float to = 1.0f;
  bool AutoDisableByAlpha = true;

  // 0 without a graphic.
  float value();
  void SetValue(float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenAlpha* Begin(Engine::SceneObject& object, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::Graphic* Target();

  Engine::Graphic* mGraphic = nullptr;
};

}  // namespace TavUI
