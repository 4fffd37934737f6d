#pragma once
// RectSideTween: what TweenWidth and TweenHeight share: moving one side of the object's UI
// rectangle (its sizeDelta.x or .y) between two whole pixel sizes. Results are rounded half to
// even, and reading truncates toward zero, so a rect laid out at a fractional size reads as the
// whole size below it. Self is the component (CRTP), which names itself with kName.

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "ui/tween/rect_size_axis.h"
#include "ui/tween/ui_tweener.h"

namespace TavUI {

template <typename Self, RectSizeAxis::Side kSide>
class RectSideTween : public UITweener {
 public:
  int from = 100;
  int to = 100;

  // 0 (logged) on an object without a UI rectangle.
  int value() {
    Engine::RectTransform* rect = Rect();
    return rect == nullptr ? 0 : RectSizeAxis::Read(*rect, kSide);
  }
  void SetValue(int size) {
    Engine::RectTransform* rect = Rect();
    if (rect != nullptr) RectSizeAxis::Write(*rect, kSide, size);
  }

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static Self* Begin(Engine::RectTransform& rect, float duration, int size) {
    auto* object = dynamic_cast<Engine::SceneObject*>(rect.Owner());
    if (object == nullptr) {
      Engine::Log::Error("{}.Begin: the rectangle belongs to no scene object", Self::kName);
      return nullptr;
    }
    Self* tween = UITweener::Begin<Self>(*object, duration);
    if (tween == nullptr) return nullptr;
    tween->from = tween->value();
    tween->to = size;
    tween->LandAtEndIfInstant(duration);
    return tween;
  }

 protected:
  void OnUpdate(float factor, bool /*isFinished*/) override {
    SetValue(RectSizeAxis::Between(from, to, factor));
  }

 private:
  Engine::RectTransform* Rect() {
    if (mRect == nullptr) mRect = GetSceneObject().GetRectTransform();
    if (mRect == nullptr)
      Engine::Log::Error("{} on '{}' needs a UI rectangle", Self::kName, GetSceneObject().Name());
    return mRect;
  }

  Engine::RectTransform* mRect = nullptr;
};

}  // namespace TavUI
