/*
 * Mixes the object's local scale between two vectors: UITweener hands OnUpdate a shaped factor,
 * and SetValue writes the mix to the transform.
 */
#include "ui/tween/tween_scale.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace TavUI {

void TweenScale::Describe(Engine::ComponentDescriptor<TweenScale>& d) {
  d.Inherit<UITweener>().Field("from", &TweenScale::from).Field("to", &TweenScale::to);
}

Engine::Vector3 TweenScale::value() const {
  return GetTransform().LocalScale();
}

void TweenScale::SetValue(Engine::Vector3 scale) {
  GetTransform().SetLocalScale(scale);
}

void TweenScale::OnUpdate(float factor, bool /*isFinished*/) {
  // An overshooting factor of 1.1 from 1 to 2 gives 2.1.
  SetValue(from * (1.0f - factor) + to * factor);
}

TweenScale* TweenScale::Begin(Engine::SceneObject& object, float duration, Engine::Vector3 scale) {
  TweenScale* tween = UITweener::Begin<TweenScale>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = scale;
  // Must follow both assignments: with a duration of 0 it samples factor 1 at once, which writes
  // `to`.
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
