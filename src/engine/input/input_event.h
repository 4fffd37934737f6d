#pragma once
// What a source of input (the window layer, a test script) reports between two frames. Events
// are raw transitions; InputState turns them into the per-frame view that game code reads.
// Positions are in pixels with the origin at the bottom-left corner of the screen: the window
// layer flips its top-left coordinates before reporting.

#include <cstdint>
#include <glm/vec2.hpp>
#include <variant>
#include <vector>

#include "engine/input/key_code.h"

namespace Engine {

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;
  // The operating system's auto-repeat while a key is held. Flagged by the source so that the
  // input model can drop it: a repeat is never a new press.
  bool repeat = false;
};

// Buttons 0 (left), 1 (right), 2 (middle), up to 6. The left button also drives touch 0.
struct MouseButtonEvent {
  int button = 0;
  bool down = true;
  glm::vec2 position{0.0F};
};

// The mouse moved, with or without a button held.
struct MouseMoveEvent {
  glm::vec2 position{0.0F};
};

// Scroll wheel or track pad; y is positive away from the user.
struct MouseScrollEvent {
  glm::vec2 delta{0.0F};
};

enum class TouchAction { Down, Move, Up, Cancel };

// A finger of a touch screen. Finger 0 shares touch 0 with the mouse and drives mouse button 0,
// so a source reports the first finger either as a touch or as the mouse, never as both.
struct TouchEvent {
  int fingerId = 0;
  TouchAction action = TouchAction::Down;
  glm::vec2 position{0.0F};
};

// The window lost the keyboard focus: every held key and button is released and every touch is
// cancelled, because their release events will go to another window.
struct FocusLostEvent {};

using InputEvent =
    std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, MouseScrollEvent, TouchEvent, FocusLostEvent>;

// Something that produces input events: the window layer's event pump, ScriptedInput.
class InputEventSource {
 public:
  virtual ~InputEventSource() = default;

  // Appends, in order, the events that belong to the frame about to start. Frames are counted
  // by InputState::BeginFrame from 1.
  virtual void CollectEvents(std::int64_t frame, std::vector<InputEvent>& events) = 0;

  // Called when the source is added to a state that has begun `frameCount` frames, so that a
  // source scheduling by frame number knows which frame comes next.
  virtual void Attached(std::int64_t frameCount) { static_cast<void>(frameCount); }
};

}  // namespace Engine
