#pragma once
// LayoutUtility: the sizes the layout system reads from an object, combined over its enabled
// ILayoutElement components (LayoutElement, layout groups) and the graphics that have a natural
// size (Text: its preferred text size; Image: its sprite's size).
//
// Per property, the elements of the highest LayoutPriority that give a value (>= 0) count and
// the largest of their values wins; with no value the property is 0. The preferred size is never
// below the min size. Axis 0 is horizontal, 1 vertical.

#include "engine/object/rect_transform.h"

namespace Engine {
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);

}  // namespace LayoutUtility
}  // namespace Engine
