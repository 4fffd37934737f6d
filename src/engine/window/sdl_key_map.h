#pragma once
// The explicit tables from SDL's keys and game-controller buttons to the engine's KeyCodes.
// Anything not in a table is KeyCode::None and dropped: SDL numbers are never passed through.

#include <SDL.h>

#include "engine/input/key_code.h"

namespace Engine {

// Letters, digits, arrows, function keys, modifiers, keypad and editing keys. Escape and the
// Android back key (AC_BACK) both give KeyCode::Escape, the game's back key.
KeyCode KeyCodeFromSdlKey(SDL_Keycode key);
// D-pad to the arrows; A to JoystickButton0 (OK), B to Escape (back), X and Y to
// JoystickButton2 and 3, the shoulders to 4 and 5, Back to JoystickButton6, Start to Menu.
KeyCode KeyCodeFromControllerButton(SDL_GameControllerButton button);

}  // namespace Engine
