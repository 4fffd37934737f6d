/*
 * Works out the rectangle a camera sees at a given depth and converts screen rects into it.
 * ViewCorners yields the corners, MeasurePlane reduces them to a size and a pixel rate, and
 * HoleFor uses both to place a hole measured from the plane's centre.
 */
#include "ui/effects/view_corners.h"

#include "engine/object/transform.h"
#include "engine/scene/camera.h"

namespace TavPlugin {

std::array<Engine::Vector3, 4> ViewCorners(const Engine::Camera& camera, float depth,
                                           const Engine::Transform* relativeTo) {
  std::array<Engine::Vector3, 4> corners;
  if (camera.orthographic) {
    const float s = camera.orthographicSize;
    const Engine::Rect viewport = camera.rect;
    const float screenAspect =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    // Half the view's width per unit of s. A 1920x1080 screen with a viewport 0.5 wide and 1 high
    // gives 1.78 * 0.5 = 0.89; a viewport without height falls back to the screen's aspect.
    const float a = viewport.height > 0.0f ? screenAspect * (viewport.width / viewport.height) : screenAspect;
    const Engine::Transform& eye = camera.GetTransform();
    const Engine::Quaternion rotation = eye.Rotation();
    const Engine::Vector3 position = eye.Position();
    corners = {position + rotation * Engine::Vector3(-a * s, -s, depth),
               position + rotation * Engine::Vector3(-a * s, s, depth),
               position + rotation * Engine::Vector3(a * s, s, depth),
               position + rotation * Engine::Vector3(a * s, -s, depth)};
  } else {
    corners = {
        camera.ViewportToWorldPoint({0.0f, 0.0f, depth}), camera.ViewportToWorldPoint({0.0f, 1.0f, depth}),
        camera.ViewportToWorldPoint({1.0f, 1.0f, depth}), camera.ViewportToWorldPoint({1.0f, 0.0f, depth})};
  }
  if (relativeTo != nullptr) {
    for (Engine::Vector3& corner : corners)
      corner = relativeTo->InverseTransformPoint(corner);
  }
  return corners;
}

CoveredPlane MeasurePlane(const Engine::Camera& camera, const std::array<Engine::Vector3, 4>& corners) {
  CoveredPlane plane;
  // Relies on the corner order: 1 to 2 is the top edge, 0 to 1 the left edge.
  plane.cornerScreen = {glm::distance(corners[1], corners[2]), glm::distance(corners[0], corners[1])};
  plane.screenRate =
      plane.cornerScreen.x > 0.0f ? camera.PixelRectangle().width / plane.cornerScreen.x : 0.0f;
  return plane;
}

Engine::Rect HoleFor(const Engine::Camera& camera, const CoveredPlane& plane, const Engine::Rect& screenRect,
                     float depth) {
  const Engine::Vector3 v = camera.ScreenToViewportPoint({screenRect.x, screenRect.y, depth});
  // A zero rate marks a plane without width; returning here avoids dividing by it.
  if (plane.screenRate <= 0.0f) return {};
  // On a 16x9 plane at 120 pixels per unit, a corner at viewport (0.25, 0.5) lands at (-4, 0), and
  // 240 pixels become 2 units.
  return {plane.cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * plane.cornerScreen.y,
          screenRect.width / plane.screenRate, screenRect.height / plane.screenRate};
}

}  // namespace TavPlugin
