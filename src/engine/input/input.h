#pragma once
// Static access to the current frame's input, the way game code reads it:
//   if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) ...
// Every call reads the current InputState: a process-wide one unless another is made current
// (tests and benchmarks make their own). The frame loop calls Current().BeginFrame().

#include <glm/vec2.hpp>
#include <span>

#include "engine/input/input_state.h"
#include "engine/input/input_touch.h"
#include "engine/input/key_code.h"

namespace Engine {

// The game's back key: Escape on a keyboard, the phone's back button, a pad's B (sdl_key_map.h).
inline constexpr KeyCode kBackKey = KeyCode::Escape;

class Input {
 public:
  // The state the static calls read.
  static InputState& Current();
  // Makes state current (nullptr: back to the process-wide one); gives the one it replaces, or
  // nullptr when that was the process-wide one. The state must outlive its time as current.
  static InputState* SetCurrent(InputState* state);

  static bool GetKey(KeyCode key) { return Current().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return Current().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return Current().GetKeyUp(key); }
  static bool AnyKey() { return Current().AnyKey(); }
  static bool AnyKeyDown() { return Current().AnyKeyDown(); }
  static bool TakeKeyDown(KeyCode key) { return Current().TakeKeyDown(key); }
  static bool IsKeyPressTaken(KeyCode key) { return Current().IsKeyPressTaken(key); }

  // Every back control acts through TakeBackPress, so one press closes one thing: the first to
  // ask this frame gets true, the rest false.
  static bool TakeBackPress() { return TakeKeyDown(kBackKey); }
  static bool IsBackPressTaken() { return IsKeyPressTaken(kBackKey); }

  static bool GetMouseButton(int button) { return Current().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return Current().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return Current().GetMouseButtonUp(button); }
  static glm::vec2 MousePosition() { return Current().MousePosition(); }
  static glm::vec2 MouseScrollDelta() { return Current().MouseScrollDelta(); }

  static int TouchCount() { return Current().TouchCount(); }
  static Touch GetTouch(int index) { return Current().GetTouch(index); }
  static std::span<const Touch> Touches() { return Current().Touches(); }
};

// Makes a state current for its own lifetime and restores the previous one afterwards.
class ScopedCurrentInput {
 public:
  explicit ScopedCurrentInput(InputState& state) : previous_(Input::SetCurrent(&state)) {}
  ~ScopedCurrentInput() { Input::SetCurrent(previous_); }
  ScopedCurrentInput(const ScopedCurrentInput&) = delete;
  ScopedCurrentInput& operator=(const ScopedCurrentInput&) = delete;

 private:
  InputState* previous_;
};

}  // namespace Engine
