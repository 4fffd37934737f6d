/*
 * Translates stored easing codes into engine curves and evaluates them between two values.
 * EasingFromType sends its code through EngineEase on each call, so the switch is the single place
 * that decides which curve a code means.
 */
#include "ui/tween/ease_type.h"

namespace TavUI::EaseManager {

Engine::Ease EngineEase(EaseType type) {
  using Engine::Ease;
  // There is no default label, so a compiler that checks enum switches can report an enumerator
  // added without a case; a number outside the enum leaves the switch and gets the linear return.
  switch (type) {
    case EaseType::easeInQuad:
      return Ease::InQuad;
    case EaseType::easeOutQuad:
      return Ease::OutQuad;
    case EaseType::easeInOutQuad:
      return Ease::InOutQuad;
    case EaseType::easeInCubic:
      return Ease::InCubic;
    case EaseType::easeOutCubic:
      return Ease::OutCubic;
    case EaseType::easeInOutCubic:
      return Ease::InOutCubic;
    case EaseType::easeInQuart:
      return Ease::InQuart;
    case EaseType::easeOutQuart:
      return Ease::OutQuart;
    case EaseType::easeInOutQuart:
      return Ease::InOutQuart;
    case EaseType::easeInQuint:
      return Ease::InQuint;
    case EaseType::easeOutQuint:
      return Ease::OutQuint;
    case EaseType::easeInOutQuint:
      return Ease::InOutQuint;
    case EaseType::easeInSine:
      return Ease::InSine;
    case EaseType::easeOutSine:
      return Ease::OutSine;
    case EaseType::easeInOutSine:
      return Ease::InOutSine;
    case EaseType::easeInExpo:
      return Ease::InExpoUnpinned;
    case EaseType::easeOutExpo:
      return Ease::OutExpoUnpinned;
    case EaseType::easeInOutExpo:
      return Ease::InOutExpoUnpinned;
    case EaseType::easeInCirc:
      return Ease::InCirc;
    case EaseType::easeOutCirc:
      return Ease::OutCirc;
    case EaseType::easeInOutCirc:
      return Ease::InOutCirc;
    case EaseType::spring:
      return Ease::Spring;
    case EaseType::easeInBounce:
      return Ease::InBounce;
    case EaseType::easeOutBounce:
      return Ease::OutBounce;
    case EaseType::easeInOutBounce:
      return Ease::InOutBounce;
    case EaseType::easeInBack:
      return Ease::InBack;
    case EaseType::easeOutBack:
      return Ease::OutBack;
    case EaseType::easeInOutBack:
      return Ease::InOutBack;
    case EaseType::easeInElastic:
      return Ease::InElastic;
    case EaseType::easeOutElastic:
      return Ease::OutElastic;
    case EaseType::easeInOutElastic:
      return Ease::InOutElasticShortPeriod;
    case EaseType::linear:
    case EaseType::punch:
      break;
  }
  return Ease::Linear;
}

// The result is not clamped to the range from start to end: easeOutBack passes 1 before it
// settles, so the value overshoots end for a moment. With start 10, end 20, t 0.5 and easeInQuad
// the curve gives 0.25 and the result is 12.5.
float EasingFromType(float start, float end, float t, EaseType type) {
  return start + (end - start) * Engine::Evaluate(EngineEase(type), t);
}

}  // namespace TavUI::EaseManager
