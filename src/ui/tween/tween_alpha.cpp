#include "ui/tween/tween_alpha.h"

#include "engine/math/math.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphic.h"

namespace TavUI {

void TweenAlpha::Describe(Engine::ComponentDescriptor<TweenAlpha>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenAlpha::from)
      .Field("to", &TweenAlpha::to)
      .Field("AutoDisableByAlpha", &TweenAlpha::AutoDisableByAlpha);
}

Engine::Graphic* TweenAlpha::Target() {
  if (mGraphic == nullptr) mGraphic = GetComponent<Engine::Graphic>();
  // A disabled graphic in the children still counts: this tween may be what disabled it.
  if (mGraphic == nullptr) mGraphic = GetComponentInChildren<Engine::Graphic>(true);
  return mGraphic;
}

float TweenAlpha::value() {
  Engine::Graphic* graphic = Target();
  return graphic == nullptr ? 0.0f : graphic->GetColor().a;
}

void TweenAlpha::SetValue(float alpha) {
  Engine::Graphic* graphic = Target();
  if (graphic == nullptr) return;
  Engine::Color color = graphic->GetColor();
  color.a = alpha;
  graphic->SetColor(color);
  if (AutoDisableByAlpha) graphic->SetEnabled(alpha > 0.0f);
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(Engine::Mathf::Lerp(from, to, factor));
}

TweenAlpha* TweenAlpha::Begin(Engine::SceneObject& object, float duration, float alpha) {
  TweenAlpha* tween = UITweener::Begin<TweenAlpha>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = alpha;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
