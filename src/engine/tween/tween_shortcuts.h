#pragma once
// Tweens of a transform's placement. Each tween is keyed by &transform (so Kill(&transform) and
// IsTweening(&transform) find it) and refers to the transform by address: pass `alive`, a
// predicate answering whether the transform's object still exists, whenever the object can be
// destroyed while the tween runs. Without it the transform must outlive the tween.
// Defaults as for every value tween: Ease::OutQuad, scaled time.

#include "engine/math/math.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace Engine {
class TweenManager;
}

namespace Engine::Tweens {

TweenHandle Move(TweenManager& manager, Transform& transform, Vector3 end, float duration,
                 TweenAlive alive = {});
TweenHandle LocalMove(TweenManager& manager, Transform& transform, Vector3 end, float duration,
                      TweenAlive alive = {});
// One axis of the local position; the other two are left to whoever else moves them.
TweenHandle LocalMoveX(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive = {});
TweenHandle LocalMoveY(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive = {});
TweenHandle LocalMoveZ(TweenManager& manager, Transform& transform, float end, float duration,
                       TweenAlive alive = {});
// World and local rotation, spherically interpolated (the shorter way round).
TweenHandle Rotate(TweenManager& manager, Transform& transform, const Quaternion& end, float duration,
                   TweenAlive alive = {});
TweenHandle LocalRotate(TweenManager& manager, Transform& transform, const Quaternion& end, float duration,
                        TweenAlive alive = {});
// Local scale.
TweenHandle Scale(TweenManager& manager, Transform& transform, Vector3 end, float duration,
                  TweenAlive alive = {});

}  // namespace Engine::Tweens
