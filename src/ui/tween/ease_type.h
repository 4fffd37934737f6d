#pragma once
// The easing codes the UI tweener and its templates name, and the one place that turns a code
// into an eased value. The codes are stored in templates by number, so their values never change.

#include "engine/tween/ease.h"

namespace TavUI {

enum class EaseType {
  easeInQuad = 0,
  easeOutQuad = 1,
  easeInOutQuad = 2,
  easeInCubic = 3,
  easeOutCubic = 4,
  easeInOutCubic = 5,
  easeInQuart = 6,
  easeOutQuart = 7,
  easeInOutQuart = 8,
  easeInQuint = 9,
  easeOutQuint = 10,
  easeInOutQuint = 11,
  easeInSine = 12,
  easeOutSine = 13,
  easeInOutSine = 14,
  easeInExpo = 15,
  easeOutExpo = 16,
  easeInOutExpo = 17,
  easeInCirc = 18,
  easeOutCirc = 19,
  easeInOutCirc = 20,
  linear = 21,
  spring = 22,
  easeInBounce = 23,
  easeOutBounce = 24,
  easeInOutBounce = 25,
  easeInBack = 26,
  easeOutBack = 27,
  easeInOutBack = 28,
  easeInElastic = 29,
  easeOutElastic = 30,
  easeInOutElastic = 31,
  punch = 32,
};

namespace EaseManager {

// The engine curve behind a code. The exponentials are the unpinned ones (easeInExpo at 0 gives
// 2^-10) and easeInOutElastic wobbles with the short period; punch and codes outside the table
// are linear, so a template with a newer code still moves.
Engine::Ease EngineEase(EaseType type);

// start + (end - start) * the eased t, in single precision.
float EasingFromType(float start, float end, float t, EaseType type);

}  // namespace EaseManager

}  // namespace TavUI
