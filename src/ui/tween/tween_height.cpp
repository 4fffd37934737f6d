#include "ui/tween/tween_height.h"

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "ui/tween/rect_size_axis.h"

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
  return rect == nullptr ? 0 : RectSizeAxis::Read(*rect, RectSizeAxis::Side::Height);
}

void TweenHeight::SetValue(int size) {
  Engine::RectTransform* rect = Rect();
  if (rect != nullptr) RectSizeAxis::Write(*rect, RectSizeAxis::Side::Height, size);
}

void TweenHeight::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(RectSizeAxis::Between(from, to, factor));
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
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
