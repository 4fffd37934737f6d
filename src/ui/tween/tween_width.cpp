#include "ui/tween/tween_width.h"

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "ui/tween/rect_size_axis.h"

namespace TavUI {

void TweenWidth::Describe(Engine::ComponentDescriptor<TweenWidth>& d) {
  d.Inherit<UITweener>().Field("from", &TweenWidth::from).Field("to", &TweenWidth::to);
}

Engine::RectTransform* TweenWidth::Rect() {
  if (mRect == nullptr) mRect = GetSceneObject().GetRectTransform();
  if (mRect == nullptr)
    Engine::Log::Error("TweenWidth on '{}' needs a UI rectangle", GetSceneObject().Name());
  return mRect;
}

int TweenWidth::value() {
  Engine::RectTransform* rect = Rect();
  return rect == nullptr ? 0 : RectSizeAxis::Read(*rect, RectSizeAxis::Side::Width);
}

void TweenWidth::SetValue(int size) {
  Engine::RectTransform* rect = Rect();
  if (rect != nullptr) RectSizeAxis::Write(*rect, RectSizeAxis::Side::Width, size);
}

void TweenWidth::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(RectSizeAxis::Between(from, to, factor));
}

TweenWidth* TweenWidth::Begin(Engine::RectTransform& rect, float duration, int size) {
  auto* object = dynamic_cast<Engine::SceneObject*>(rect.Owner());
  if (object == nullptr) {
    Engine::Log::Error("TweenWidth.Begin: the rectangle belongs to no scene object");
    return nullptr;
  }
  TweenWidth* tween = UITweener::Begin<TweenWidth>(*object, duration);
  if (tween == nullptr) return nullptr;
  tween->from = tween->value();
  tween->to = size;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
