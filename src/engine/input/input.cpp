/*
 * Chooses the InputState behind the static calls: the one set as current, or a function-local
 * static built on first use.
 */
#include "engine/input/input.h"

namespace Engine {
namespace {

InputState* currentState = nullptr;

InputState& ProcessState() {
  static InputState state;
  return state;
}

}  // namespace

InputState& Input::Current() {
  return currentState != nullptr ? *currentState : ProcessState();
}

InputState* Input::SetCurrent(InputState* state) {
  InputState* previous = currentState;
  currentState = state;
  return previous;
}

}  // namespace Engine
