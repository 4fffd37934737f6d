#pragma once
// Tween: one running animation, the core shared by value tweens (ValueTween) and sequences
// (SequenceTween). The TweenManager owns every tween, or the sequence it was placed into owns it;
// game code never keeps a Tween* across frames but a TweenHandle, which stops resolving once the
// tween is gone.
//
// Timeline: a tween waits `delay` seconds, then plays its loops of `duration` seconds each. A
// position on that timeline (delay included) decides everything that is rendered:
// - Restart: each loop runs start -> end again.
// - Yoyo: odd loops run back, end -> start, with the ease mirrored in time.
// - Incremental: each loop continues from where the previous one ended (start and end move on
//   by end - start per loop). Sequences treat Incremental as Restart.
//
// Callbacks, in the order they can run during one step: OnStart (once, when the delay is over and
// the start values are taken), OnStepComplete (at each loop end), OnUpdate (after every render),
// OnComplete (when the last loop ends), then OnKill (when the tween dies, on its own after
// completing or by a kill; never for a quiet kill). Each runs inside try/catch: a throwing
// callback is logged and the tween carries on. Callbacks may create, kill or complete tweens,
// this one included.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;
// Answers whether the animated object still exists; a false answer kills the tween quietly.
using TweenAlive = std::function<bool()>;
using TweenId = std::uint64_t;

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings (normally reached through TweenHandle) ---
  // Negative or non-finite values are logged and read as 0.
  void SetDelay(float seconds);
  void SetEase(Ease ease);
  // The curve replaces the ease: progress 0..1 in, shaped progress out.
  void SetEase(AnimationCurve curve);
  // count: -1 loops for ever; 0 counts as 1; below -1 is logged and read as 1.
  void SetLoops(int count, LoopType type);
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  void SetTarget(const void* key) { target_ = key; }
  void SetAlive(TweenAlive alive) { alive_ = std::move(alive); }
  void SetOnStart(TweenCallback callback) { onStart_ = std::move(callback); }
  void SetOnUpdate(TweenCallback callback) { onUpdate_ = std::move(callback); }
  void SetOnStepComplete(TweenCallback callback) { onStepComplete_ = std::move(callback); }
  void SetOnComplete(TweenCallback callback) { onComplete_ = std::move(callback); }
  void SetOnKill(TweenCallback callback) { onKill_ = std::move(callback); }
  // Value tweens only (others log a warning and answer false); see TweenHandle.
  virtual bool SetRelative();
  virtual bool MakeFrom(bool relative);

  // --- Queries ---
  TweenId Id() const { return id_; }
  const void* Target() const { return target_; }
  bool IsKilled() const { return killed_; }
  bool IsPaused() const { return paused_; }
  bool IsStarted() const { return started_; }
  // True once the last loop has ended (never for endless loops).
  bool IsComplete() const;
  bool IsNested() const { return parent_ != nullptr; }
  Tween& Root();
  bool UsesUnscaledTime() const { return unscaled_; }
  float Delay() const { return delay_; }
  float Duration() const { return duration_; }  // one loop
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  // Delay plus all loops; infinity for endless loops.
  double FullLength() const;
  // Seconds since the tween was created on its own clock, delay included.
  double Position() const { return position_; }
  // False when this tween's liveness predicate (or, for a sequence, any nested one) says its
  // object is gone. A predicate that throws counts as gone.
  virtual bool TargetAlive() const;
  // Every tween nested below this one, depth first (sequences only own others).
  virtual void ForEachNested(const std::function<void(Tween&)>& /*visit*/) {}

  // --- Playback. Errors thrown by getters or setters are logged and kill the tween quietly. ---
  // One frame step of a top-level tween: moves on by seconds unless paused, and dies (OnKill)
  // once complete.
  void Advance(double seconds);
  // Jumps to the end (all loops; for endless loops the end of the current one), runs OnComplete
  // if it has not run, then dies. A tween whose object is gone dies quietly instead.
  void Complete();
  // Stops for good. quiet: without OnKill.
  void Kill(bool quiet);
  void SetPaused(bool paused) { paused_ = paused; }
  // Back to the start values (once they were taken), delay waited again, playing.
  void Restart();
  // Renders the state at `seconds` after the delay, running the callbacks passed on the way.
  void GotoTime(double seconds);

 protected:
  Tween(float duration, Ease defaultEase);

  // Takes the start values; runs once, when the delay first ends.
  virtual void Startup() = 0;
  // Renders loop `loop` at shaped progress (after ease and yoyo mirroring).
  virtual void Apply(std::int64_t loop, float shaped) = 0;
  // Renders the state of position 0 after Restart, without callbacks.
  virtual void Rewind() { Render(0, 0.0f); }
  // Marks this tween (and anything it owns) killed.
  virtual void MarkKilled() { killed_ = true; }
  virtual bool SupportsIncremental() const { return true; }

  // Runs a callback inside try/catch; a copy runs, so it may replace itself.
  static void Fire(const TweenCallback& callback, const char* which);
  // Renders position (delay included), clamped to 0..FullLength().
  void Goto(double position);
  // True when the Goto that started with serial was cut short: the tween died, or a callback
  // moved it somewhere else.
  bool Interrupted(std::uint64_t serial) const { return killed_ || serial != gotoSerial_; }
  std::uint64_t GotoSerial() const { return gotoSerial_; }
  std::int64_t EffectiveLoops() const;

  float duration_;
  TweenAlive alive_;
  bool started_ = false;

 private:
  friend class TweenManager;
  friend class SequenceTween;

  void Render(std::int64_t loop, float fraction);
  float Shape(float fraction) const;
  // Runs body; an exception is logged and kills the whole tween tree quietly.
  void Guarded(const char* what, const std::function<void()>& body);

  TweenId id_ = 0;
  Tween* parent_ = nullptr;  // the sequence that owns this tween, if any
  const void* target_ = nullptr;

  float delay_ = 0.0f;
  Ease ease_;
  std::optional<AnimationCurve> curve_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;

  TweenCallback onStart_;
  TweenCallback onUpdate_;
  TweenCallback onStepComplete_;
  TweenCallback onComplete_;
  TweenCallback onKill_;

  double position_ = 0.0;
  std::int64_t completedLoops_ = 0;
  std::uint64_t gotoSerial_ = 0;
  bool completeFired_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

}  // namespace Engine
