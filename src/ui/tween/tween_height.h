#pragma once
// TweenHeight: moves the height of the object's UI rectangle (its sizeDelta.y) between two whole
// pixel sizes (see RectSideTween).

#include "ui/tween/rect_side_tween.h"

namespace TavUI {

class TweenHeight final : public RectSideTween<TweenHeight, RectSizeAxis::Side::Height> {
  ENGINE_COMPONENT(TweenHeight)

 public:
  static constexpr const char* kName = "TweenHeight";
  static void Describe(Engine::ComponentDescriptor<TweenHeight>& d);
};

}  // namespace TavUI
