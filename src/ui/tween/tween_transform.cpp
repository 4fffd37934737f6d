/*
 * Moves, scales and turns the object towards `to`, reading the live ends anew at each update so
 * that a moving target is followed. OnUpdate settles the start first, then writes position, scale
 * and rotation, and re-parents last.
 */
#include "ui/tween/tween_transform.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace TavUI {

void TweenTransform::Describe(Engine::ComponentDescriptor<TweenTransform>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenTransform::from)
      .Field("to", &TweenTransform::to)
      .Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

void TweenTransform::OnUpdate(float factor, bool isFinished) {
  Engine::SceneObject* target = to.Get();
  // When `to` yields no object, the tweened object stays as it is and is not re-parented.
  if (target == nullptr) return;
  Engine::Transform& self = GetTransform();
  if (Engine::SceneObject* start = from.Get()) {
    mStartPosition = start->GetTransform().Position();
    mStartRotation = start->GetTransform().Rotation();
    mStartScale = start->GetTransform().LocalScale();
  } else if (!mCaptured) {
    // Taken a single time: capturing at each update would mix from a place the tween had already
    // moved to.
    mCaptured = true;
    mStartPosition = self.Position();
    mStartRotation = self.Rotation();
    mStartScale = self.LocalScale();
  }
  const Engine::Transform& end = target->GetTransform();
  self.SetPosition(mStartPosition * (1.0f - factor) + end.Position() * factor);
  self.SetLocalScale(mStartScale * (1.0f - factor) + end.LocalScale() * factor);
  self.SetRotation(Engine::QuaternionSlerp(mStartRotation, end.Rotation(), factor));
  // Step passes `isFinished` as true only in a Once run, so Loop and PingPong do not re-parent
  // through it.
  if (parentWhenFinished && isFinished) self.SetParent(&target->GetTransform());
}

TweenTransform* TweenTransform::Begin(Engine::SceneObject& object, float duration,
                                      Engine::SceneObject* target) {
  return Begin(object, duration, nullptr, target);
}

TweenTransform* TweenTransform::Begin(Engine::SceneObject& object, float duration, Engine::SceneObject* start,
                                      Engine::SceneObject* target) {
  TweenTransform* tween = UITweener::Begin<TweenTransform>(object, duration);
  if (tween == nullptr) return nullptr;
  // A null `start` leaves `from` empty, which selects the captured start in OnUpdate.
  tween->from = start == nullptr ? nullptr : start->GetHandle();
  tween->to = target == nullptr ? nullptr : target->GetHandle();
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
