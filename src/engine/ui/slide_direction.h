#pragma once
// SlideDirection: the way a Slider or a Scrollbar runs from its low value to its high one, and
// the pointer maths the two share.

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/math/math.h"

namespace Engine {

class Camera;
class RectTransform;

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// The names a template gives the directions ("direction": "TopToBottom").
inline constexpr std::initializer_list<std::pair<const char*, SlideDirection>> kSlideDirectionNames = {
    {"LeftToRight", SlideDirection::LeftToRight},
    {"RightToLeft", SlideDirection::RightToLeft},
    {"BottomToTop", SlideDirection::BottomToTop},
    {"TopToBottom", SlideDirection::TopToBottom}};

// 0 for a horizontal direction, 1 for a vertical one.
constexpr int SlideAxis(SlideDirection direction) {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}
// Whether the value grows against the axis (leftwards or downwards).
constexpr bool SlideReversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// Where a press at screenPoint lands on the handle, from the handle's centre in its local space
// (zero when that point cannot be found); empty when the press misses the handle or there is
// none. A press on the handle keeps this offset while dragging, so the handle does not jump.
std::optional<Vector2> PressOnHandle(const RectTransform* handle, Vector2 screenPoint,
                                     const Camera* eventCamera);

}  // namespace Engine
