#pragma once
// Where a placed advert (native, float or box) goes: the corner text the native side reads,
// "left|top|width|height" in fractions of the screen, measured from its top-left corner.

#include <array>
#include <string>

#include "engine/math/math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace GameClient {

// From the four world corners (bottom-left, top-left, top-right, bottom-right), seen through
// camera; without a camera a corner's x and y are screen pixels, divided by the screen's size.
std::string AdvertCornerText(const std::array<Engine::Vector3, 4>& worldCorners,
                             const Engine::Camera* camera);
std::string AdvertCornerText(const Engine::RectTransform& rect, const Engine::Camera* camera);

}  // namespace GameClient
