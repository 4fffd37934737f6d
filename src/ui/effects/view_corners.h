#pragma once
// The corners of a camera's view at a distance in front of it, which the screen masks span.

#include <array>

#include "engine/math/math.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace TavPlugin {

// Bottom-left, top-left, top-right, bottom-right of the view at depth, in world space, or in the
// local space of relativeTo when it is given.
std::array<Engine::Vector3, 4> ViewCorners(const Engine::Camera& camera, float depth,
                                           const Engine::Transform* relativeTo = nullptr);

// What both masks keep of the covered plane: its size in the mask's units, and the camera's
// pixels to one of those units.
struct CoveredPlane {
  Engine::Vector2 cornerScreen{0.0f, 0.0f};
  float screenRate = 0.0f;
};
CoveredPlane MeasurePlane(const Engine::Camera& camera, const std::array<Engine::Vector3, 4>& corners);

// A rect in screen pixels (x, y of its bottom-left corner) as a hole in the mask's units, the
// viewport point of its corner taken at depth.
Engine::Rect HoleFor(const Engine::Camera& camera, const CoveredPlane& plane, const Engine::Rect& screenRect,
                     float depth);

}  // namespace TavPlugin
