#pragma once
// Conversions between screen pixels (origin bottom-left) and UI rects. eventCamera is the camera
// the canvas is seen through (Canvas::EventCamera()): null for screen-space overlay canvases,
// whose world space is the screen's pixels.

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/object/rect_transform.h"
#include "engine/scene/camera.h"

namespace Engine {

class Canvas;

namespace RectTransformUtility {

// The ray through a screen point: the camera's, or for overlay a ray straight into the screen.
Ray ScreenPointToRay(const Camera* eventCamera, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const Camera* eventCamera, Vector3 worldPoint);
// Where the ray through the screen point meets the rect's plane, in world space or in the rect's
// local space (pivot at the origin, canvas units). False when the ray runs parallel to the plane
// or meets it behind the camera (the result is then left unchanged).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* eventCamera, Vector3& worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* eventCamera, Vector2& localPoint);
// Whether the screen point falls inside the rect (its minimum edges inclusive).
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* eventCamera);

// The axis-aligned bounds of rect carried through matrix (x, y of the result; z dropped).
Rect TransformRectBounds(const Matrix4& matrix, const Rect& rect);
// A point of element's local space snapped to the nearest screen pixel of its canvas, back in
// the local space (for pixel-perfect canvases).
Vector2 PixelAdjustPoint(Vector2 point, const Transform& element, const Canvas& canvas);
// The rect with its corners snapped as above.
Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas);

}  // namespace RectTransformUtility
}  // namespace Engine
