/*
 * Places tweens and callbacks on a timeline and replays the stretch between the last rendered time
 * and the new one. Placing only appends entries and grows duration_. During play the base class's
 * Goto calls Apply, which turns the shaped progress into a local time, deals with a change of
 * loop, and lets Sweep move the children through their own Goto. lastTime_ and lastLoop_ carry the
 * state from one render to the next.
 */
#include "engine/tween/sequence_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace Engine {
namespace {

double SanitizeTime(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
  Log::Warning("[Tween] sequence {} {} is not a usable time, using 0", what, seconds);
  return 0.0;
}

}  // namespace

SequenceTween::SequenceTween() : Tween(0.0f, Ease::Linear) {}

void SequenceTween::Place(double at, std::unique_ptr<Tween> tween) {
  if (!tween) return;
  // This must come before FullLength, which is infinite for an endless tween and would make the
  // whole sequence infinitely long.
  if (tween->loops_ < 0) {
    Log::Warning("[Tween] an endless tween inside a sequence plays once");
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  // For a tween at 1.0 with delay 0.25, duration 0.5 and two loops, the end is 2.25. A tween that
  // ends before the current end leaves duration_ as it is.
  const double end = at + tween->FullLength();
  duration_ = std::max(duration_, static_cast<float>(end));
  lastPlaced_ = at;
  // Entries stay in placement order and are not sorted by time, and Sweep relies on that order for
  // overlaps.
  entries_.push_back(Entry{at, std::move(tween), {}});
}

void SequenceTween::Append(std::unique_ptr<Tween> tween) {
  Place(duration_, std::move(tween));
}

void SequenceTween::Join(std::unique_ptr<Tween> tween) {
  Place(lastPlaced_, std::move(tween));
}

void SequenceTween::Insert(float atTime, std::unique_ptr<Tween> tween) {
  Place(SanitizeTime(atTime, "insert time"), std::move(tween));
}

void SequenceTween::AppendInterval(float seconds) {
  // Remembered before the end moves, so a Join after the interval starts where the interval
  // starts, not where it ends.
  lastPlaced_ = duration_;
  duration_ += static_cast<float>(SanitizeTime(seconds, "interval"));
}

void SequenceTween::PrependInterval(float seconds) {
  const double shift = SanitizeTime(seconds, "interval");
  for (Entry& entry : entries_)
    entry.at += shift;
  lastPlaced_ += shift;
  duration_ += static_cast<float>(shift);
}

void SequenceTween::AppendCallback(TweenCallback callback) {
  InsertCallback(duration_, std::move(callback));
}

void SequenceTween::InsertCallback(float atTime, TweenCallback callback) {
  if (!callback) return;
  const double at = SanitizeTime(atTime, "callback time");
  // A callback placed past the end extends the sequence, otherwise the timeline would never reach
  // it.
  duration_ = std::max(duration_, static_cast<float>(at));
  lastPlaced_ = at;
  entries_.push_back(Entry{at, nullptr, std::move(callback)});
}

void SequenceTween::ForEachNested(const std::function<void(Tween&)>& visit) {
  for (Entry& entry : entries_) {
    if (!entry.tween) continue;
    visit(*entry.tween);
    entry.tween->ForEachNested(visit);
  }
}

bool SequenceTween::TargetAlive() const {
  if (!Tween::TargetAlive()) return false;
  // The call is virtual, so a dead target deep inside nested sequences also makes the outermost
  // one report false.
  return std::all_of(entries_.begin(), entries_.end(),
                     [](const Entry& entry) { return !entry.tween || entry.tween->TargetAlive(); });
}

void SequenceTween::MarkKilled() {
  Tween::MarkKilled();
  for (Entry& entry : entries_) {
    // Children go through MarkKilled and not Kill, the method that fires OnKill.
    if (entry.tween) entry.tween->MarkKilled();
  }
}

void SequenceTween::Apply(std::int64_t loop, float shaped) {
  const std::uint64_t serial = GotoSerial();
  // With a duration of 2, a shaped value of 0.5 means local time 1.0. An overshooting ease can
  // push it below 0 or past the end.
  const double local = static_cast<double>(shaped) * duration_;
  // Yoyo needs no jump between loops: the next loop begins at the same time the last one ended and
  // runs the other way.
  if (loop != lastLoop_ && GetLoopType() != LoopType::Yoyo) {
    if (loop > lastLoop_) {
      // A new Restart loop: put every child back to its start silently, then play on.
      Sweep(lastTime_, 0.0, false, serial);
      // The sweep left 0 here. A negative time is needed so that callbacks placed at 0 run again
      // in the new loop.
      lastTime_ = -1.0;
    } else {
      // Moved back into an earlier loop: it is at its end there.
      Sweep(lastTime_, duration_, false, serial);
    }
    if (Interrupted(serial)) return;
  }
  lastLoop_ = loop;
  Sweep(lastTime_, local, true, serial);
}

void SequenceTween::Rewind() {
  const std::uint64_t serial = GotoSerial();
  // At 0 or below no child has moved off its start, so there is nothing to undo.
  if (lastTime_ > 0.0) Sweep(lastTime_, 0.0, false, serial);
  lastTime_ = -1.0;
  lastLoop_ = 0;
}

void SequenceTween::Sweep(double from, double to, bool fireCallbacks, std::uint64_t serial) {
  // Set first: a callback that moves this sequence elsewhere starts from here, not from `from`,
  // so it cannot run the callbacks before it again.
  lastTime_ = to;
  const auto childTarget = [to](const Entry& entry) {
    // A child at 1.0 with length 0.5 gets target 0.5 when the sequence is at 2.0, so a big step
    // still leaves it exactly at its end.
    return std::clamp(to - entry.at, 0.0, entry.tween->FullLength());
  };
  if (to >= from) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      if (entry.tween) {
        // Skip and go on, since a later entry may have an earlier time.
        if (entry.at > to) continue;
        const double target = childTarget(entry);
        // A child reached exactly at its start has target 0 and position 0 but still has to be
        // started. Children already at their target are skipped, so a finished one does not
        // overwrite a value that another tween now drives.
        if (!entry.tween->started_ || entry.tween->position_ != target) entry.tween->Goto(target);
      } else if (fireCallbacks && from < entry.at && entry.at <= to) {
        // The window leaves out `from` and includes `to`: a callback at 1.0 runs in the step from
        // 0.75 to 1.0 and not again from 1.0 to 1.25.
        Fire(entry.callback, "sequence callback");
      }
      if (Interrupted(serial)) return;
    }
  } else {
    // Undoing in reverse order lets the tween placed first write last, so a shared value ends at
    // its original start.
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& entry = entries_[i];
      if (entry.tween) {
        const double target = childTarget(entry);
        if (entry.tween->started_ && entry.tween->position_ != target) entry.tween->Goto(target);
      } else if (fireCallbacks && to <= entry.at && entry.at < from) {
        // The window is mirrored here, so a callback at the very end runs once when a Yoyo
        // sequence turns round there.
        Fire(entry.callback, "sequence callback");
      }
      if (Interrupted(serial)) return;
    }
  }
}

}  // namespace Engine
