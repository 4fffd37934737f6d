#pragma once
// TweenManager: owns and runs every tween of one engine runtime (or of a test, standalone).
//
// Each frame, Update(scaledDelta, unscaledDelta) steps every top-level tween on its own clock:
// scaled time (the default) stops while the game's time scale is 0, unscaled time does not.
// Tweens created during an Update first move in the next one. Killed tweens are freed at the end
// of an Update; until then they are only marked, so killing from inside callbacks is safe.
//
// Kill rules:
// - Kill(target) and IsTweening(target) look at top-level tweens by their own SetTarget key; a
//   tween inside a sequence is reached through the sequence (give the sequence the key too).
// - A kill without completing runs OnKill only; a kill with completing first jumps to the end
//   (end values written, OnComplete once), then runs OnKill.
// - A tween whose liveness predicate answers false dies quietly at its next step: no callbacks,
//   no writes.
// - Destroying the manager frees its tweens without running any callbacks; handles then stop
//   resolving.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace Engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- Frame ---
  // Negative or non-finite deltas are logged and read as 0. Not re-entrant: a call from inside
  // a callback is refused with a warning.
  void Update(float scaledDelta, float unscaledDelta);

  // --- Creation (the Tweens:: builders wrap these) ---
  // Takes ownership and starts the tween at the next Update. A null tween gives an empty handle.
  TweenHandle Add(std::unique_ptr<Tween> tween);
  SequenceHandle AddSequence();

  // --- Control ---
  // Answers how many tweens were killed. A null target matches nothing.
  int Kill(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Live top-level tweens (paused ones included).
  std::size_t ActiveCount() const;

  // --- Lookup, for handles ---
  // The live tween with this id (nested ones included), or null.
  Tween* Find(TweenId id) const;

 private:
  friend class SequenceHandle;

  // Hands a top-level tween over to a sequence, or null with a warning when it cannot be nested.
  std::unique_ptr<Tween> DetachForSequence(TweenId child, const Tween& sequence);
  TweenId Register(std::unique_ptr<Tween> tween);
  // Frees killed tweens and forgets their ids.
  void Sweep();
  template <typename Action>
  int ForEachLive(const void* target, bool anyTarget, Action&& action);

  std::shared_ptr<detail::TweenManagerLink> link_;
  std::vector<std::unique_ptr<Tween>> tweens_;  // top level; a slot is null once nested
  std::unordered_map<TweenId, Tween*> byId_;    // every live tween, nested ones included
  TweenId nextId_ = 1;
  bool updating_ = false;
};

}  // namespace Engine
