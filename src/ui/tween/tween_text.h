#pragma once
// TweenText: counts the number shown by the text element on the object from `from` to `to` (the
// factor is not clamped), rounded to `digits` decimals with halves to even so a count passing
// 2.5 and 3.5 does not always step up early. The text element is looked up at every write.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class Text;
}

namespace TavUI {

class TweenText final : public UITweener {
  ENGINE_COMPONENT(TweenText)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenText>& d);

  float from = 0.0f;
  float to = 0.0f;
  int digits = 0;
  // The last mixed number, before rounding.
  float value = 0.0f;

  void SetStartToCurrentValue() override { from = value; }
  void SetEndToCurrentValue() override { to = value; }

  // `number` rounded to `digits` decimals, as the text shows it.
  static std::string Format(float number, int digits);

  static TweenText* Begin(Engine::Text& text, float duration, float delay, float from, float to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace TavUI
