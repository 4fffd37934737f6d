#pragma once
// RealTime: the clock the UI tweens run on. Unscaled, so they keep moving under dialogs that stop
// the game with time scale 0.

#include "engine/time/time.h"

namespace TavUI {

struct RealTime {
  static float time() { return Engine::Time::UnscaledTime(); }
  static float deltaTime() { return Engine::Time::UnscaledDeltaTime(); }
};

}  // namespace TavUI
