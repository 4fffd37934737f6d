#pragma once
// Key codes of the engine's key table. The numbers are part of the contract: game code and
// stored key bindings name keys by these values (Return 13, Escape 27, the arrows 273 to 276,
// joystick button 0 at 330), so a new key gets a new number and an old number never moves.
// Any value in [0, kKeyCodeLimit) is a valid key code even without a name here: some TV remotes
// send their OK button as code 10, which has no name.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Menu = 319,
  // Mouse buttons double as keys, so "any key" and key bindings see them too.
  Mouse0 = 323,
  Mouse1,
  Mouse2,
  Mouse3,
  Mouse4,
  Mouse5,
  Mouse6,
  JoystickButton0 = 330,
  JoystickButton1,
  JoystickButton2,
  JoystickButton3,
  JoystickButton4,
  JoystickButton5,
  JoystickButton6,
  JoystickButton7,
  JoystickButton8,
  JoystickButton9,
  JoystickButton10,
  JoystickButton11,
  JoystickButton12,
  JoystickButton13,
  JoystickButton14,
  JoystickButton15,
  JoystickButton16,
  JoystickButton17,
  JoystickButton18,
  JoystickButton19,
};

// One past the highest key code the input model tracks.
inline constexpr int kKeyCodeLimit = 512;

constexpr bool IsValidKeyCode(KeyCode key) {
  return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCodeLimit;
}

// The key's name ("Return", "JoystickButton0", "A"); a valid code without a name gives its decimal
// number ("10"), an invalid one "Invalid(<number>)".
std::string KeyCodeName(KeyCode key);

// The key named by the text, in any letter case, or a valid code given as a decimal number.
// Anything else gives no value.
std::optional<KeyCode> ParseKeyCode(std::string_view text);

}  // namespace Engine
