#pragma once
// SdlInputSource: turns SDL's input events into the engine's input events (engine/input/input_event.h)
// and hands them to the InputState at the start of the next frame.
//
// - The mouse is touch 0; mouse events SDL makes up from touches are dropped, because the
//   fingers arrive themselves.
// - Fingers get the lowest free finger number, from 0: the first finger is touch 0, like the
//   mouse on a desktop.
// - Keys and controller buttons go through the tables of engine/window/sdl_key_map.h; SDL's
//   repeat flag marks auto-repeats.
// - Positions become framebuffer pixels with the origin at the bottom-left.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace Engine {

// The window's size in window units and in framebuffer pixels (they differ on high-DPI screens).
struct WindowMetrics {
  int windowWidth = 1;
  int windowHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;
};

class SdlInputSource final : public InputEventSource {
 public:
  void SetMetrics(const WindowMetrics& metrics) { metrics_ = metrics; }
  // Takes what the event means for input; other events are ignored. Returns whether it was input.
  bool Translate(const SDL_Event& event);
  // The window lost the focus: every held key and touch is let go.
  void LoseFocus() {
    pending_.emplace_back(FocusLostEvent{});
    fingers_.clear();
  }

  void CollectEvents(std::int64_t frame, std::vector<InputEvent>& events) override;
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalized(float x, float y) const;
  int FingerNumber(SDL_FingerID finger, bool assign);

  WindowMetrics metrics_;
  std::vector<InputEvent> pending_;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace Engine
