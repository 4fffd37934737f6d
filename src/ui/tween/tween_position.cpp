#include "ui/tween/tween_position.h"

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace TavUI {

void TweenPosition::Describe(Engine::ComponentDescriptor<TweenPosition>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenPosition::from)
      .Field("to", &TweenPosition::to)
      .Field("worldSpace", &TweenPosition::worldSpace)
      .Field("notUGUI", &TweenPosition::notUGUI);
}

void TweenPosition::Awake() {
  UITweener::Awake();
  if (GetSceneObject().GetRectTransform() == nullptr) notUGUI = true;
}

Engine::RectTransform* TweenPosition::Rect() {
  if (notUGUI) return nullptr;
  if (mRect == nullptr) {
    mRect = GetSceneObject().GetRectTransform();
    if (mRect == nullptr) notUGUI = true;
  }
  return mRect;
}

Engine::Vector3 TweenPosition::value() {
  if (worldSpace) return GetTransform().Position();
  if (Engine::RectTransform* rect = Rect()) {
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    return {anchored.x, anchored.y, 0.0f};
  }
  return GetTransform().LocalPosition();
}

void TweenPosition::SetValue(Engine::Vector3 position) {
  if (worldSpace) {
    GetTransform().SetPosition(position);
  } else if (Engine::RectTransform* rect = Rect()) {
    rect->SetAnchoredPosition({position.x, position.y});
  } else {
    GetTransform().SetLocalPosition(position);
  }
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(from * (1.0f - factor) + to * factor);
}

TweenPosition* TweenPosition::Begin(Engine::SceneObject& object, float duration, Engine::Vector3 position,
                                    bool worldSpace) {
  TweenPosition* tween = UITweener::Begin<TweenPosition>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->worldSpace = worldSpace;
  tween->from = tween->value();
  tween->to = position;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
