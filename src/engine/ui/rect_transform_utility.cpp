/*
 * Converts points between screen, world and a rect's local space, and snaps local points to whole
 * pixels. Hit tests build on each other: a screen point becomes a ray, the ray meets the rect's
 * plane, and the meeting point is taken into local space. A null camera means world x and y
 * already are screen pixels.
 */
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace Engine::RectTransformUtility {

Ray ScreenPointToRay(const Camera* eventCamera, Vector2 screenPoint) {
  if (eventCamera != nullptr) return eventCamera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
  // Overlay canvases live in screen pixels; start well in front so rotated elements are met too.
  return Ray{Vector3(screenPoint, -100000.0f), Vector3(0.0f, 0.0f, 1.0f)};
}

Vector2 WorldToScreenPoint(const Camera* eventCamera, Vector3 worldPoint) {
  if (eventCamera == nullptr) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = eventCamera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* eventCamera, Vector3& worldPoint) {
  const Ray ray = ScreenPointToRay(eventCamera, screenPoint);
  // Which way the normal faces does not matter: its sign appears in both the numerator and the
  // denominator of distance and cancels out.
  const Vector3 normal = rect.Rotation() * kVector3Back;
  const Vector3 origin = rect.Position();
  const float facing = glm::dot(ray.direction, normal);
  // A ray nearly parallel to the plane would make the division below blow up.
  if (std::abs(facing) < 1e-6f) return false;
  // For an overlay rect at z = 0 facing the screen, the ray starts at z = -100000 and the distance
  // comes out as 100000.
  const float distance = glm::dot(origin - ray.origin, normal) / facing;
  if (distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        const Camera* eventCamera, Vector2& localPoint) {
  Vector3 world{0.0f};
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, eventCamera, world)) return false;
  // The plane has no bounds, so the point may lie outside the rect; callers compare it with the
  // rect themselves.
  const Vector3 local = rect.InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* eventCamera) {
  Vector2 local{0.0f};
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local)) return false;
  const Rect area = rect.GetRect();
  // Inclusive on both ends: a point on the rect's outer edge still belongs to the element drawn there.
  return local.x >= area.XMin() && local.x <= area.XMax() && local.y >= area.YMin() && local.y <= area.YMax();
}

Rect TransformRectBounds(const Matrix4& matrix, const Rect& rect) {
  // All four corners are needed because under rotation any of them can be the extreme: a 2 x 2
  // square centred on the origin and turned 45 degrees has bounds of about -1.41 to 1.41.
  const Vector2 corners[4] = {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
  Vector2 low{1e30f};
  Vector2 high{-1e30f};
  for (const Vector2& corner : corners) {
    const Vector4 p = matrix * Vector4(corner, 0.0f, 1.0f);
    low = glm::min(low, Vector2(p));
    high = glm::max(high, Vector2(p));
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Vector2 PixelAdjustPoint(Vector2 point, const Transform& element, const Canvas& canvas) {
  const Camera* camera = canvas.EventCamera();
  const Vector3 world = element.TransformPoint(Vector3(point, 0.0f));
  Vector2 screen = WorldToScreenPoint(camera, world);
  screen = {std::round(screen.x), std::round(screen.y)};
  if (camera == nullptr) {
    // World z is put back beside the rounded x and y, so that only the screen position moves.
    const Vector3 back = element.InverseTransformPoint(Vector3(screen, world.z));
    return {back.x, back.y};
  }
  // The point's own depth is needed to turn the rounded pixel back into a world point at the same
  // distance from the camera.
  const Vector3 depth = camera->WorldToScreenPoint(world);
  const Vector3 back = element.InverseTransformPoint(camera->ScreenToWorldPoint(Vector3(screen, depth.z)));
  return {back.x, back.y};
}

Rect PixelAdjustRect(const RectTransform& rect, const Canvas& canvas) {
  const Rect area = rect.GetRect();
  const Vector2 low = PixelAdjustPoint(area.Min(), rect, canvas);
  const Vector2 high = PixelAdjustPoint(area.Max(), rect, canvas);
  // The corners are rounded separately, which on a rotated, very thin rect can swap their order in
  // local space; min and max keep the rect from turning inside out.
  return Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                          std::max(low.y, high.y));
}

}  // namespace Engine::RectTransformUtility
