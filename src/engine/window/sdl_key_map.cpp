#include "engine/window/sdl_key_map.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 61> kKeys{{
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_MINUS, KeyCode::Minus},
    {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},
    {SDLK_SEMICOLON, KeyCode::Semicolon},
    {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
    {SDLK_BACKSLASH, KeyCode::Backslash},
    {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},
    // TV remotes send their OK button as select.
    {SDLK_SELECT, KeyCode::Return},
    {SDLK_AC_HOME, KeyCode::Home},
}};

constexpr std::array<std::pair<SDL_GameControllerButton, KeyCode>, 13> kButtons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
    {SDL_CONTROLLER_BUTTON_A, KeyCode::JoystickButton0},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::JoystickButton2},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::JoystickButton3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::JoystickButton4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::JoystickButton5},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCode::JoystickButton6},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::Menu},
    {SDL_CONTROLLER_BUTTON_GUIDE, KeyCode::None},
}};

}  // namespace

KeyCode KeyCodeFromSdlKey(SDL_Keycode key) {
  // Letters and digits line up with the engine's codes, which follow ASCII.
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  if (key == SDLK_KP_0) return KeyCode::Keypad0;
  for (const auto& [sdl, code] : kKeys)
    if (sdl == key) return code;
  return KeyCode::None;
}

KeyCode KeyCodeFromControllerButton(SDL_GameControllerButton button) {
  for (const auto& [sdl, code] : kButtons)
    if (sdl == button) return code;
  return KeyCode::None;
}

}  // namespace Engine
