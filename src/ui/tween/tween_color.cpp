#include "ui/tween/tween_color.h"

#include "engine/mesh/material.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/scene/light.h"
#include "engine/ui/graphic.h"

namespace TavUI {

void TweenColor::Describe(Engine::ComponentDescriptor<TweenColor>& d) {
  d.Inherit<UITweener>().Field("from", &TweenColor::from).Field("to", &TweenColor::to);
}

void TweenColor::Cache() {
  if (mCached) return;
  mCached = true;
  mGraphic = GetComponent<Engine::Graphic>();
  mLight = GetComponent<Engine::Light>();
  if (auto* renderer = GetComponent<Engine::MeshRenderer>()) mMaterial = renderer->GetMaterial();
  if (mGraphic == nullptr && mLight == nullptr && mMaterial == nullptr)
    mGraphic = GetComponentInChildren<Engine::Graphic>(true);
}

Engine::Color TweenColor::value() {
  Cache();
  if (mGraphic != nullptr) return mGraphic->GetColor();
  if (mLight != nullptr) return mLight->color;
  if (mMaterial != nullptr) return mMaterial->color;
  return Engine::Color::black;
}

void TweenColor::SetValue(Engine::Color color) {
  Cache();
  if (mGraphic != nullptr) mGraphic->SetColor(color);
  if (mMaterial != nullptr) mMaterial->color = color;
  if (mLight != nullptr) {
    mLight->color = color;
    mLight->SetEnabled(color.r + color.g + color.b > 0.01f);
  }
}

void TweenColor::OnUpdate(float factor, bool /*isFinished*/) {
  const float f = Engine::Mathf::Clamp01(factor);
  SetValue({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f});
}

TweenColor* TweenColor::Begin(Engine::SceneObject& object, float duration, Engine::Color color) {
  TweenColor* tween = UITweener::Begin<TweenColor>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = color;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
