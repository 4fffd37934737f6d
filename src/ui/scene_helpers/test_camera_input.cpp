/*
 * Polls the engine's current input and turns it into steering axes. Only the mouse axis keeps
 * state, so each camera needs its own instance, and a second MouseAxes call at the same pointer
 * position returns zero.
 */
#include "ui/scene_helpers/test_camera_input.h"

#include "engine/input/input.h"

namespace TavUI {
namespace {

float KeyAxis(Engine::KeyCode negative, Engine::KeyCode negativeAlt, Engine::KeyCode positive,
              Engine::KeyCode positiveAlt) {
  float value = 0.0f;
  // Two keys for one side count once, and opposite sides cancel: left arrow with D gives 0.
  if (Engine::Input::GetKey(negative) || Engine::Input::GetKey(negativeAlt)) value -= 1.0f;
  if (Engine::Input::GetKey(positive) || Engine::Input::GetKey(positiveAlt)) value += 1.0f;
  return value;
}

}  // namespace

Engine::Vector2 TestCameraInput::MouseAxes() {
  const Engine::Vector2 now = Engine::Input::MousePosition();
  const Engine::Vector2 moved = hasLast_ ? (now - last_) * 0.1f : Engine::Vector2{0.0f, 0.0f};
  last_ = now;
  hasLast_ = true;
  return moved;
}

float TestCameraInput::Horizontal() {
  using Engine::KeyCode;
  return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
}

float TestCameraInput::Vertical() {
  using Engine::KeyCode;
  return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

}  // namespace TavUI
