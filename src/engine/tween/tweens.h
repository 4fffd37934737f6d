#pragma once
// The builders game code starts tweens with. Each answers a handle whose settings chain:
//   Tweens::To(manager, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.2f)
//       .SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Value tweens default to Ease::OutQuad, scaled time, one loop, no delay.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/log.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace Engine::Tweens {

// Animates the value that getter reads and setter writes to endValue over duration seconds.
// An empty getter or setter is logged and gives an empty handle.
template <Tweenable T>
TweenHandle To(TweenManager& manager, std::function<std::type_identity_t<T>()> getter,
               std::function<void(const std::type_identity_t<T>&)> setter, const T& endValue,
               float duration) {
  if (!getter || !setter) {
    Log::Error("[Tween] a tween needs both a getter and a setter");
    return {};
  }
  return manager.Add(
      std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// An empty sequence to build with Append, Join, Insert and friends.
inline SequenceHandle Sequence(TweenManager& manager) {
  return manager.AddSequence();
}

// Calls callback after delay seconds; a tween, so it can be killed, paused or run unscaled.
inline TweenHandle DelayedCall(TweenManager& manager, float delay, TweenCallback callback,
                               bool unscaled = false) {
  return manager.AddSequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaled);
}

}  // namespace Engine::Tweens
