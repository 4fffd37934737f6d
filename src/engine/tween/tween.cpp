/*
 * Moves a tween along a single position that counts its delay and all its loops. Advance adds the
 * frame step and calls Goto, which renders each loop end it passes and then the current point;
 * Render shapes the fraction and hands it to the subclass's Apply. Callbacks may kill or move the
 * tween while Goto runs, so Goto takes a serial number and checks after each outside call whether
 * it is still the current one. Fire logs exceptions from callbacks, while Guarded kills the whole
 * tree when rendering throws.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/log.h"

namespace Engine {
namespace {

float SanitizeSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning("[Tween] {} of {} is not a usable time, using 0", what, seconds);
  return 0.0f;
}

// A single huge frame step over a tiny endless loop would otherwise render millions of loop
// ends; beyond this many, the skipped ones are passed over without rendering.
constexpr std::int64_t kMaxLoopEndsPerStep = 1000;

}  // namespace

Tween::Tween(float duration, Ease defaultEase)
    : duration_(SanitizeSeconds(duration, "duration")), ease_(defaultEase) {}

void Tween::SetDelay(float seconds) {
  // The parent fixed its timeline from this tween's full length when it was placed, so a later
  // change would no longer fit. Loops are locked for the same reason.
  if (IsNested()) {
    Log::Warning("[Tween] the delay of a tween inside a sequence cannot change");
    return;
  }
  delay_ = SanitizeSeconds(seconds, "delay");
}

void Tween::SetEase(Ease ease) {
  ease_ = ease;
  // Shape prefers a curve over ease_, so a curve left here would hide the new ease.
  curve_.reset();
}

void Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
}

void Tween::SetLoops(int count, LoopType type) {
  if (IsNested()) {
    Log::Warning("[Tween] the loops of a tween inside a sequence cannot change");
    return;
  }
  if (count < -1) {
    Log::Warning("[Tween] loop count {} is not valid, playing once", count);
    count = 1;
  }
  if (type == LoopType::Incremental && !SupportsIncremental()) {
    Log::Warning("[Tween] sequences cannot loop incrementally, using Restart");
    type = LoopType::Restart;
  }
  // A count of 0 plays once and -1 stays endless.
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
}

bool Tween::SetRelative() {
  Log::Warning("[Tween] only value tweens can be relative");
  return false;
}

bool Tween::MakeFrom(bool) {
  Log::Warning("[Tween] only value tweens can play from a value");
  return false;
}

bool Tween::IsComplete() const {
  const std::int64_t loops = EffectiveLoops();
  return started_ && loops >= 0 && completedLoops_ >= loops;
}

Tween& Tween::Root() {
  Tween* root = this;
  // Failures inside a nested tween are charged to the outermost sequence, found by following the
  // parents.
  while (root->parent_ != nullptr)
    root = root->parent_;
  return *root;
}

std::int64_t Tween::EffectiveLoops() const {
  // An endless loop of no length would never get anywhere: it plays once.
  if (loops_ < 0 && duration_ <= 0.0f) return 1;
  return loops_;
}

double Tween::FullLength() const {
  const std::int64_t loops = EffectiveLoops();
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // The delay counts once, not per loop: delay 0.5, duration 2 and three loops give 6.5.
  return static_cast<double>(delay_) + static_cast<double>(duration_) * static_cast<double>(loops);
}

bool Tween::TargetAlive() const {
  if (!alive_) return true;
  try {
    return alive_();
  } catch (const std::exception& error) {
    Log::Error("[Tween] liveness check threw, treating the target as gone: {}", error.what());
  } catch (...) {
    Log::Error("[Tween] liveness check threw, treating the target as gone");
  }
  return false;
}

void Tween::Fire(const TweenCallback& callback, const char* which) {
  if (!callback) return;
  // Run a copy, because the callback may replace the stored one and so destroy it in the middle of
  // its own call.
  const TweenCallback call = callback;
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("[Tween] {} callback threw: {}", which, error.what());
  } catch (...) {
    Log::Error("[Tween] {} callback threw a non-standard exception", which);
  }
}

void Tween::Guarded(const char* what, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    Log::Error("[Tween] tween {} failed in {} and was killed: {}", Root().id_, what, error.what());
    // The kill is quiet, so OnKill does not run after a failure.
    Root().Kill(true);
  } catch (...) {
    Log::Error("[Tween] tween {} failed in {} and was killed", Root().id_, what);
    Root().Kill(true);
  }
}

float Tween::Shape(float fraction) const {
  return curve_ ? curve_->Evaluate(fraction) : Evaluate(ease_, fraction);
}

void Tween::Render(std::int64_t loop, float fraction) {
  // Loops count from 0, so the odd ones run backward. The fraction is flipped before shaping: 0.25
  // into a backward loop renders the same value as 0.75 into a forward one.
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(loop, Shape(backward ? 1.0f - fraction : fraction));
}

// For delay 0.5, duration 1 and three loops, position 2.75 gives active 2.25 and two completed
// loops. Coming from the start, it renders the ends of loops 0 and 1 and then loop 2 at 0.25.
void Tween::Goto(double position) {
  if (killed_) return;
  // A Goto or Restart made from a callback raises the serial, so this call stops at its next check
  // and does not overwrite the newer state.
  const std::uint64_t serial = ++gotoSerial_;
  const double full = FullLength();
  if (!(position > 0.0)) position = 0.0;  // also NaN
  position = std::min(position, full);
  position_ = position;

  if (!started_) {
    // position_ is already stored, so the delay keeps running down over several calls.
    if (position < delay_) return;
    // Set before Startup and OnStart, so a Goto made from within them does not start the tween a
    // second time.
    started_ = true;
    Startup();
    if (Interrupted(serial)) return;
    Fire(onStart_, "OnStart");
    if (Interrupted(serial)) return;
  }

  const std::int64_t loops = EffectiveLoops();
  const double active = std::max(0.0, position - delay_);
  // A tween without length counts all its loops as completed as soon as its delay is over.
  std::int64_t completed = loops;
  if (duration_ > 0.0f) {
    // Capped well inside int64 so endless loops cannot overflow the cast.
    const double passed = std::min(std::floor(active / duration_), 1e15);
    completed = static_cast<std::int64_t>(passed);
    if (loops >= 0) completed = std::min(completed, loops);
  }

  bool renderedEnd = false;
  if (completed - completedLoops_ > kMaxLoopEndsPerStep) completedLoops_ = completed - kMaxLoopEndsPerStep;
  while (completedLoops_ < completed) {
    // Counted before rendering, so a callback that moves the tween does not get the same loop end
    // again.
    const std::int64_t ended = completedLoops_++;
    Render(ended, 1.0f);
    if (Interrupted(serial)) return;
    Fire(onStepComplete_, "OnStepComplete");
    if (Interrupted(serial)) return;
    renderedEnd = true;
  }
  completedLoops_ = std::min(completedLoops_, completed);  // moving backward

  const bool finished = loops >= 0 && completed >= loops;
  if (!finished) {
    const double into = active - static_cast<double>(completed) * duration_;
    Render(completed, duration_ > 0.0f ? static_cast<float>(into / duration_) : 1.0f);
  } else if (!renderedEnd) {
    // Reached when no loop end was passed in this call, for example on a second Goto to the end:
    // the final state is rendered again.
    Render(loops - 1, 1.0f);
  }
  if (Interrupted(serial)) return;
  Fire(onUpdate_, "OnUpdate");
  if (Interrupted(serial)) return;

  if (!finished) {
    // Moving back from the end lets OnComplete fire again the next time the end is reached.
    completeFired_ = false;
  } else if (!completeFired_) {
    completeFired_ = true;
    Fire(onComplete_, "OnComplete");
  }
}

void Tween::Advance(double seconds) {
  if (killed_ || paused_) return;
  // Nothing moves on a zero step once started (a paused game clock), so nothing is re-rendered.
  if (started_ && !(seconds > 0.0)) return;
  Guarded("an update", [&] {
    // A negative or NaN step counts as 0. A tween that has not started still gets here on a zero
    // step, so one without a delay starts at once.
    Goto(position_ + std::max(0.0, seconds));
    if (!killed_ && IsComplete()) Kill(false);
  });
}

void Tween::Complete() {
  if (killed_) return;
  if (!TargetAlive()) {
    Kill(true);
    return;
  }
  Guarded("Complete", [&] {
    if (EffectiveLoops() >= 0) {
      Goto(FullLength());
    } else {
      // Jumps to the end of the delay so that Startup has run before anything is rendered.
      if (!started_) Goto(delay_);
      if (killed_) return;
      const std::uint64_t serial = ++gotoSerial_;
      // An endless tween has no last loop, so it completes at the end of the loop it is in.
      Render(completedLoops_, 1.0f);
      if (Interrupted(serial)) return;
      Fire(onUpdate_, "OnUpdate");
      if (Interrupted(serial)) return;
      completeFired_ = true;
      Fire(onComplete_, "OnComplete");
    }
  });
  if (!killed_) Kill(false);
}

void Tween::Kill(bool quiet) {
  if (killed_) return;
  // Marked before OnKill runs, so a Kill made from that callback returns at once.
  MarkKilled();
  if (!quiet) Fire(onKill_, "OnKill");
}

void Tween::Restart() {
  if (killed_) return;
  paused_ = false;
  // Makes a Goto that is still running stop, or it would carry on with its old loop counts after
  // this reset.
  ++gotoSerial_;
  position_ = 0.0;
  completedLoops_ = 0;
  completeFired_ = false;
  // started_ is not cleared here. While it stays set, OnStart does not fire again, and the delay
  // shows the start of the first loop until it has passed.
  if (started_) Guarded("Restart", [&] { Rewind(); });
}

void Tween::GotoTime(double seconds) {
  if (killed_) return;
  // Time is measured from the end of the delay, so 0 is the start of the first loop. Reaching the
  // end here does not kill the tween; the next Advance with a positive step does, unless it is
  // paused.
  Guarded("Goto", [&] { Goto(static_cast<double>(delay_) + seconds); });
}

}  // namespace Engine
