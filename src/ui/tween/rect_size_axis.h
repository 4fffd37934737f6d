#pragma once
// One side of a UI rectangle's size, in whole pixels, as RectSideTween moves it.

#include <cmath>

#include "engine/object/rect_transform.h"

namespace TavUI::RectSizeAxis {

enum class Side { Width, Height };

// Truncated toward zero, so a rect laid out at a fractional size reads as the whole size below.
inline int Read(const Engine::RectTransform& rect, Side side) {
  const Engine::Vector2 size = rect.SizeDelta();
  return static_cast<int>(side == Side::Width ? size.x : size.y);
}

inline void Write(Engine::RectTransform& rect, Side side, int value) {
  Engine::Vector2 size = rect.SizeDelta();
  (side == Side::Width ? size.x : size.y) = static_cast<float>(value);
  rect.SetSizeDelta(size);
}

// The whole size a factor of the way from `from` to `to`; nearbyint keeps the default
// round-half-to-even mode, where std::round would push halves up.
inline int Between(int from, int to, float factor) {
  return static_cast<int>(
      std::nearbyint((1.0f - factor) * static_cast<float>(from) + factor * static_cast<float>(to)));
}

}  // namespace TavUI::RectSizeAxis
