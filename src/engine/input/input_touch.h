#pragma once
// One finger on the screen as the game reads it in a frame. The mouse's left button is touch 0,
// so game code written for fingers works with a mouse unchanged.

#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // held and moved this frame
  Stationary,  // held without moving this frame
  Ended,       // lifted this frame; gone next frame
  Canceled,    // taken away by the system (focus lost); gone next frame
};

struct Touch {
  int fingerId = -1;
  glm::vec2 position{0.0F};       // pixels, origin at the bottom-left corner of the screen
  glm::vec2 deltaPosition{0.0F};  // movement since the previous frame; zero in the Began frame
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace Engine
