#pragma once
// TweenWidth: moves the width of the object's UI rectangle (its sizeDelta.x) between two whole
// pixel sizes (see RectSideTween).

#include "ui/tween/rect_side_tween.h"

namespace TavUI {

class TweenWidth final : public RectSideTween<TweenWidth, RectSizeAxis::Side::Width> {
  ENGINE_COMPONENT(TweenWidth)

 public:
  static constexpr const char* kName = "TweenWidth";
  static void Describe(Engine::ComponentDescriptor<TweenWidth>& d);
};

}  // namespace TavUI
