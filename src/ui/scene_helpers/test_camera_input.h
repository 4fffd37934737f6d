#pragma once
// The input axes the test cameras steer by: the mouse's movement since the last frame (in tenths
// of a pixel, so a sensitivity of 5 turns half a degree a pixel) and the arrow or WASD keys as
// -1, 0 or +1 for sideways and forwards.

#include "engine/math/math.h"

namespace TavUI {

class TestCameraInput {
 public:
  // Reads the mouse once a frame; the first read gives no movement.
  Engine::Vector2 MouseAxes();
  static float Horizontal();
  static float Vertical();

 private:
  Engine::Vector2 last_{0.0f, 0.0f};
  bool hasLast_ = false;
};

}  // namespace TavUI
