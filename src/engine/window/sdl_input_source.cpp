#include "engine/window/sdl_input_source.h"

#include <algorithm>

#include "engine/window/sdl_key_map.h"

namespace Engine {

namespace {

int MouseButtonNumber(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

glm::vec2 SdlInputSource::FromWindow(float x, float y) const {
  const float scaleX =
      static_cast<float>(metrics_.pixelWidth) / static_cast<float>(std::max(1, metrics_.windowWidth));
  const float scaleY =
      static_cast<float>(metrics_.pixelHeight) / static_cast<float>(std::max(1, metrics_.windowHeight));
  return {x * scaleX, static_cast<float>(metrics_.pixelHeight) - y * scaleY};
}

glm::vec2 SdlInputSource::FromNormalized(float x, float y) const {
  return {x * static_cast<float>(metrics_.pixelWidth), (1.0f - y) * static_cast<float>(metrics_.pixelHeight)};
}

int SdlInputSource::FingerNumber(SDL_FingerID finger, bool assign) {
  if (const auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  if (!assign) return -1;
  int number = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [number](const auto& entry) { return entry.second == number; }))
    ++number;
  fingers_[finger] = number;
  return number;
}

bool SdlInputSource::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = KeyCodeFromSdlKey(event.key.keysym.sym);
      if (key == KeyCode::None) return false;
      pending_.emplace_back(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const KeyCode key =
          KeyCodeFromControllerButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (key == KeyCode::None) return false;
      pending_.emplace_back(KeyEvent{key, event.type == SDL_CONTROLLERBUTTONDOWN, false});
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      const int button = MouseButtonNumber(event.button.button);
      if (button < 0) return false;
      pending_.emplace_back(MouseButtonEvent{
          button, event.type == SDL_MOUSEBUTTONDOWN,
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      pending_.emplace_back(
          MouseMoveEvent{FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      pending_.emplace_back(MouseScrollEvent{
          {sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)}});
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int number = FingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (number < 0) return false;  // a finger that went down before we listened
      const TouchAction action = event.type == SDL_FINGERDOWN ? TouchAction::Down
                                 : event.type == SDL_FINGERUP ? TouchAction::Up
                                                              : TouchAction::Move;
      pending_.emplace_back(TouchEvent{number, action, FromNormalized(event.tfinger.x, event.tfinger.y)});
      if (action == TouchAction::Up) fingers_.erase(event.tfinger.fingerId);
      return true;
    }
    default:
      return false;
  }
}

void SdlInputSource::CollectEvents(std::int64_t /*frame*/, std::vector<InputEvent>& events) {
  events.insert(events.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace Engine
