/*
 * Drives a slider from a mixed number that may run past 1, keeping the wrapped fraction in `value`
 * and writing it to the slider.
 */
#include "ui/tween/tween_slider.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/slider.h"

namespace TavUI {

void TweenSlider::Describe(Engine::ComponentDescriptor<TweenSlider>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenSlider::from)
      .Field("to", &TweenSlider::to)
      .Field("NeedCarry", &TweenSlider::NeedCarry);
}

void TweenSlider::OnUpdate(float factor, bool /*isFinished*/) {
  float result = from + (to - from) * factor;
  // From 0 to 2.5 at factor 0.5 the mix is 1.25 and shows as 0.25. Negative results pass through
  // unwrapped.
  if (NeedCarry ? result >= 1.0f : result > 1.0f) result -= std::floor(result);
  // Stored before the lookup, so `value` moves on even while no slider is there.
  value = result;
  Engine::Slider* slider = GetComponent<Engine::Slider>();
  if (slider == nullptr) {
    Engine::Log::Error("Slider null");
    return;
  }
  slider->SetValue(result);
}

TweenSlider* TweenSlider::Begin(Engine::Slider& slider, float duration, float delay, float from, float to) {
  TweenSlider* tween = UITweener::Begin<TweenSlider>(slider.GetSceneObject(), duration);
  if (tween == nullptr) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->delay = delay;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
