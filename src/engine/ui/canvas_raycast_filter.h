#pragma once
// ICanvasRaycastFilter: a component that narrows where pointer hits count. Graphic::Raycast asks
// every such component on the hit graphic's object and its ancestors (up to the nearest canvas
// that overrides sorting); any one answering false makes the point a miss. Masks answer whether
// the point lies inside them, canvas groups whether they block raycasts, shaped images whether
// the point is on their shape.

#include "engine/math/math.h"

namespace Engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // screenPoint in pixels, origin bottom-left; eventCamera null for screen-space overlay canvases.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace Engine
