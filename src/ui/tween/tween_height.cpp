#include "ui/tween/tween_height.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"

namespace TavUI {

void TweenHeight::Describe(Engine::ComponentDescriptor<TweenHeight>& d) {
  d.Inherit<UITweener>().Field("from", &TweenHeight::from).Field("to", &TweenHeight::to);
}

Engine::RectTransform* TweenHeight::Rect() {
  if (mRect == nullptr) mRect = GetSceneObject().GetRectTransform();
  if (mRect == nullptr)
    Engine::Log::Error("TweenHeight on '{}' needs a UI rectangle", GetSceneObject().Name());
  return mRect;
}

int TweenHeight::value() {
  Engine::RectTransform* rect = Rect();
  return rect == nullptr ? 0 : static_cast<int>(rect->SizeDelta().y);
}

void TweenHeight::SetValue(int size) {
  Engine::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  Engine::Vector2 sizeDelta = rect->SizeDelta();
  sizeDelta.y = static_cast<float>(size);
  rect->SetSizeDelta(sizeDelta);
}

void TweenHeight::OnUpdate(float factor, bool /*isFinished*/) {
  // nearbyint keeps the default round-half-to-even mode; std::round would push halves up.
  SetValue(static_cast<int>(
      std::nearbyint((1.0f - factor) * static_cast<float>(from) + factor * static_cast<float>(to))));
}

TweenHeight* TweenHeight::Begin(Engine::RectTransform& rect, float duration, int size) {
  auto* object = dynamic_cast<Engine::SceneObject*>(rect.Owner());
  if (object == nullptr) {
    Engine::Log::Error("TweenHeight.Begin: the rectangle belongs to no scene object");
    return nullptr;
  }
  TweenHeight* tween = UITweener::Begin<TweenHeight>(*object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = size;
  if (duration <= 0.0f) {
    tween->Sample(1.0f, true);
    tween->SetEnabled(false);
  }
  return tween;
}

}  // namespace TavUI
