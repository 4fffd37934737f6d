/*
 * Builds transform tweens from a getter and setter pair passed to To, then has Keyed attach the
 * transform's address as the key and the optional liveness predicate. The lambdas hold a plain
 * pointer to the transform and run long after the builder has returned, so the predicate is what
 * stops them once the object is destroyed.
 */
#include "engine/tween/tween_shortcuts.h"

#include "engine/tween/tweens.h"

namespace Engine::Tweens {
namespace {

// The settings act on the tween behind the handle, so the returned copy refers to the same one. A
// new tween first moves in a later Update, by which time key and predicate are in place. An empty
// `alive` is not set, which leaves the tween without a predicate.
TweenHandle Keyed(TweenHandle tween, Transform& transform, TweenAlive alive) {
  tween.SetTarget(&transform);
  if (alive) tween.SetAlive(std::move(alive));
  return tween;
}

// The setter reads the position again at each write and changes one component, so tweens on
// different axes can run together. With the position at (1, 2, 3), writing 4 on axis 0 gives (4,
// 2, 3), whatever moved y or z in the meantime. axis indexes the vector and must be 0, 1 or 2.
TweenHandle LocalAxis(TweenManager& manager, Transform& transform, int axis, float end, float duration,
                      TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t, axis] { return t->LocalPosition()[axis]; },
                   [t, axis](const float& value) {
                     Vector3 position = t->LocalPosition();
                     position[axis] = value;
                     t->SetLocalPosition(position);
                   },
                   end, duration),
               transform, std::move(alive));
}

}  // namespace

TweenHandle Move(TweenManager& manager, Transform& transform, Vector3 end, float duration, TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t] { return t->Position(); }, [t](const Vector3& p) { t->SetPosition(p); }, end,
                   duration),
               transform, std::move(alive));
}

// Writes all three components at each step, so it overrides a single-axis tween on the same
// transform that was stepped earlier in the frame. The path is relative to the parent and moves
// along with it, unlike that of Move.
TweenHandle LocalMove(TweenManager& manager, Transform& transform, Vector3 end, float duration,
                      TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t] { return t->LocalPosition(); },
                   [t](const Vector3& p) { t->SetLocalPosition(p); }, end, duration),
               transform, std::move(alive));
}

TweenHandle LocalMoveX(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive) {
  return LocalAxis(manager, transform, 0, end, duration, std::move(alive));
}

TweenHandle LocalMoveY(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive) {
  return LocalAxis(manager, transform, 1, end, duration, std::move(alive));
}

TweenHandle LocalMoveZ(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive) {
  return LocalAxis(manager, transform, 2, end, duration, std::move(alive));
}

TweenHandle Rotate(TweenManager& manager, Transform& transform, const Quaternion& end, float duration,
                   TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t] { return t->Rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); },
                   end, duration),
               transform, std::move(alive));
}

// Getter and setter must use the same space: a start read as local rotation but written as world
// rotation would make the object jump under a rotated parent.
TweenHandle LocalRotate(TweenManager& manager, Transform& transform, const Quaternion& end, float duration,
                        TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t] { return t->LocalRotation(); },
                   [t](const Quaternion& q) { t->SetLocalRotation(q); }, end, duration),
               transform, std::move(alive));
}

// The start scale is taken when the delay ends, not at this call, so changes made during the delay
// count.
TweenHandle Scale(TweenManager& manager, Transform& transform, Vector3 end, float duration,
                  TweenAlive alive) {
  Transform* t = &transform;
  return Keyed(To(
                   manager, [t] { return t->LocalScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); },
                   end, duration),
               transform, std::move(alive));
}

}  // namespace Engine::Tweens
