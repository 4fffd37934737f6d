#pragma once
// TweenWidth: moves the width of the object's UI rectangle (its sizeDelta.x) between two whole
// pixel sizes. Results are rounded half to even, and reading truncates toward zero, so a rect
// laid out at a fractional size reads as the whole size below it.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class RectTransform;
}

namespace TavUI {

class TweenWidth final : public UITweener {
  ENGINE_COMPONENT(TweenWidth)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenWidth>& d);

  int from = 100;
  int to = 100;

  // 0 (logged) on an object without a UI rectangle.
  int value();
  void SetValue(int size);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenWidth* Begin(Engine::RectTransform& rect, float duration, int size);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::RectTransform* Rect();

  Engine::RectTransform* mRect = nullptr;
};

}  // namespace TavUI
