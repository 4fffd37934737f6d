/*
 * Maps a rectangle's top-left and bottom-right corners to viewport fractions, through the camera
 * or by the screen size, and writes them as the native side's text with y turned to count
 * downward.
 */
#include "services/ads/advert_corners.h"

#include <fmt/format.h>

#include "engine/object/rect_transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/scene/camera.h"

namespace GameClient {
namespace {

// A corner as a fraction of the viewport, y counted up from the bottom.
Engine::Vector3 ToViewport(const Engine::Vector3& corner, const Engine::Camera* camera) {
  if (camera != nullptr) return camera->ScreenToViewportPoint(camera->WorldToScreenPoint(corner));
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  return Engine::Vector3(corner.x / width, corner.y / height, corner.z);
}

}  // namespace

std::string AdvertCornerText(const std::array<Engine::Vector3, 4>& worldCorners,
                             const Engine::Camera* camera) {
  const Engine::Vector3 topLeft = ToViewport(worldCorners[1], camera);
  const Engine::Vector3 bottomRight = ToViewport(worldCorners[3], camera);
  const float left = topLeft.x;
  // Viewport y counts up but the text counts down from the top. Corners at (360, 640) and (720,
  // 1280) on a 720 x 1280 screen give y fractions of 1 and 0.5, so top is 0 and height 0.5.
  const float top = 1.0f - topLeft.y;
  const float width = bottomRight.x - topLeft.x;
  const float height = topLeft.y - bottomRight.y;
  return fmt::format("{}|{}|{}|{}", left, top, width, height);
}

std::string AdvertCornerText(const Engine::RectTransform& rect, const Engine::Camera* camera) {
  return AdvertCornerText(rect.GetWorldCorners(), camera);
}

}  // namespace GameClient
