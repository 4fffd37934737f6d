#include "ui/tween/tween_canvas_group_alpha.h"

#include "engine/math/math.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace TavUI {

void TweenCanvasGroupAlpha::Describe(Engine::ComponentDescriptor<TweenCanvasGroupAlpha>& d) {
  d.Inherit<UITweener>().Field("from", &TweenCanvasGroupAlpha::from).Field("to", &TweenCanvasGroupAlpha::to);
}

Engine::CanvasGroup* TweenCanvasGroupAlpha::Group() {
  if (mGroup == nullptr) mGroup = GetComponent<Engine::CanvasGroup>();
  if (mGroup == nullptr) mGroup = GetComponentInChildren<Engine::CanvasGroup>(true);
  if (mGroup == nullptr) mGroup = GetSceneObject().AddComponent<Engine::CanvasGroup>();
  return mGroup;
}

float TweenCanvasGroupAlpha::value() {
  Engine::CanvasGroup* group = Group();
  return group == nullptr ? 0.0f : group->Alpha();
}

void TweenCanvasGroupAlpha::SetValue(float alpha) {
  if (Engine::CanvasGroup* group = Group()) group->SetAlpha(alpha);
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(Engine::Mathf::Lerp(from, to, factor));
}

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(Engine::SceneObject& object, float duration,
                                                    float alpha) {
  TweenCanvasGroupAlpha* tween = UITweener::Begin<TweenCanvasGroupAlpha>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = alpha;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
