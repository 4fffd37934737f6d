#pragma once
// TweenSlider: runs the slider on the object from `from` to `to` (the factor is not clamped).
// Progress bars that fill more than once wrap to their fraction: with `NeedCarry` a full bar
// (exactly 1) already shows empty, as the next round begins; without it a full bar stays full.
// The slider is looked up at every write, since bars are often swapped under a running tween.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class Slider;
}

namespace TavUI {

class TweenSlider final : public UITweener {
  ENGINE_COMPONENT(TweenSlider)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenSlider>& d);

  float from = 0.0f;
  float to = 0.0f;
  bool NeedCarry = false;
  // The last mixed result, after the wrap.
  float value = 0.0f;

  void SetStartToCurrentValue() override { from = value; }
  void SetEndToCurrentValue() override { to = value; }

  static TweenSlider* Begin(Engine::Slider& slider, float duration, float delay, float from, float to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace TavUI
