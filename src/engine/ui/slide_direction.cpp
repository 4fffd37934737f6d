/*
 * Tests a press against the handle and measures its offset from the handle's centre.
 */
#include "engine/ui/slide_direction.h"

#include "engine/ui/rect_transform_utility.h"

namespace Engine {

std::optional<Vector2> PressOnHandle(const RectTransform* handle, Vector2 screenPoint,
                                     const Camera* eventCamera) {
  if (handle == nullptr ||
      !RectTransformUtility::RectangleContainsScreenPoint(*handle, screenPoint, eventCamera))
    return std::nullopt;
  Vector2 local{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, screenPoint, eventCamera, local))
    return Vector2(0.0f);
  // With the rect's centre at local x 10, a press at local x 14 gives an x offset of 4.
  return local - handle->GetRect().Center();
}

}  // namespace Engine
