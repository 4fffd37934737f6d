#pragma once
// TweenHandle: the safe, weak way to reach a tween. It stays valid after the tween died or its
// manager was destroyed: queries then answer false and every other call does nothing. An empty
// (default-constructed) handle behaves the same.
//
// The settings return the handle, so a tween is configured in one expression:
//   Tweens::To(manager, get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Settings are meant for tweens that have not started; timing settings (delay, loops) of a tween
// placed in a sequence are refused with a warning. Controls (Kill, Complete, Pause, Play,
// Restart, Goto) act on top-level tweens; a tween inside a sequence is controlled through the
// sequence (a warning is logged otherwise).

#include <memory>

#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {

class TweenManager;
class TweenHandle;
class SequenceHandle;

namespace detail {
// Shared by a manager and its handles; expires with the manager.
struct TweenManagerLink {
  TweenManager* manager;
};

template <typename Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;

  // --- State ---
  // True while the tween lives (a nested one: while its sequence lives).
  bool IsActive() const { return Resolve() != nullptr; }
  // Active, not paused (a nested one: its top sequence) and not yet complete.
  bool IsPlaying() const;
  TweenId Id() const { return id_; }
  // The live tween, or null. Only for this frame: keep the handle, not the pointer.
  Tween* Get() const { return Resolve(); }

  // --- Control ---
  // complete: jump to the end first, with OnComplete (once) and the end values set.
  // OnKill runs either way.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void Restart();
  // To `seconds` after the delay; andPlay also resumes a paused tween.
  void Goto(float seconds, bool andPlay = false);

  // --- Settings ---
  Self& SetEase(Ease ease);
  Self& SetEase(const AnimationCurve& curve);
  Self& SetDelay(float seconds);
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value (value tweens only).
  Self& SetRelative();
  // Plays from the given value to the current one; the target jumps to the given value now
  // (value tweens only). relative: from the current value plus the given one.
  Self& From(bool relative = false);
  // unscaled: run on the unscaled clock, which keeps going while the game's time scale is 0.
  // The default is scaled time.
  Self& SetUpdate(bool unscaled);
  // The key for TweenManager::Kill(target) and IsTweening(target); usually the animated object.
  Self& SetTarget(const void* key);
  // Asked before every step and write: once it answers false the tween dies quietly (no
  // callbacks, no further writes).
  Self& SetAlive(TweenAlive alive);
  Self& OnStart(TweenCallback callback);
  Self& OnUpdate(TweenCallback callback);
  Self& OnStepComplete(TweenCallback callback);
  Self& OnComplete(TweenCallback callback);
  Self& OnKill(TweenCallback callback);

 protected:
  BasicTweenHandle(std::weak_ptr<TweenManagerLink> link, TweenId id) : link_(std::move(link)), id_(id) {}
  Tween* Resolve() const;
  // The live top-level tween, or null with a warning for a nested one.
  Tween* ResolveTopLevel(const char* action) const;
  Self& Me() { return static_cast<Self&>(*this); }

  std::weak_ptr<TweenManagerLink> link_;
  TweenId id_ = 0;
};

}  // namespace detail

class TweenHandle final : public detail::BasicTweenHandle<TweenHandle> {
 public:
  TweenHandle() = default;

 private:
  friend class TweenManager;
  friend class SequenceHandle;
  using BasicTweenHandle::BasicTweenHandle;
};

extern template class detail::BasicTweenHandle<TweenHandle>;

}  // namespace Engine
