/*
 * Owns the top-level tweens in a vector and finds any tween, nested or not, through an id map.
 * Update steps the vector by index, and kills only mark tweens, so callbacks can kill, add or nest
 * tweens while the loop runs. Sweep at the end of Update is the one place that erases slots and
 * ids; until then killed tweens and emptied slots remain, and each walk over the vector has to
 * skip them.
 */
#include "engine/tween/tween_manager.h"

#include <cmath>

#include "engine/log.h"
#include "engine/tween/sequence_tween.h"

namespace Engine {
namespace {

float SanitizeDelta(float delta, const char* which) {
  if (std::isfinite(delta) && delta >= 0.0f) return delta;
  Log::Warning("[Tween] {} delta {} is not usable, using 0", which, delta);
  return 0.0f;
}

}  // namespace

TweenManager::TweenManager()
    : link_(std::make_shared<detail::TweenManagerLink>(detail::TweenManagerLink{this})) {}

TweenManager::~TweenManager() = default;

// Ids start at 1 and are not reused, so an old handle cannot reach a newer tween. The map's raw
// pointer survives growth of the vector and a later move into a sequence, because only the
// unique_ptr moves, not the tween.
TweenId TweenManager::Register(std::unique_ptr<Tween> tween) {
  const TweenId id = nextId_++;
  tween->id_ = id;
  byId_[id] = tween.get();
  tweens_.push_back(std::move(tween));
  return id;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
  if (!tween) return {};
  return TweenHandle(link_, Register(std::move(tween)));
}

SequenceHandle TweenManager::AddSequence() {
  return SequenceHandle(link_, Register(std::make_unique<SequenceTween>()));
}

Tween* TweenManager::Find(TweenId id) const {
  const auto it = byId_.find(id);
  if (it == byId_.end() || it->second->IsKilled()) return nullptr;
  return it->second;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // A nested call would end in Sweep, which could free the very tween whose callback is running
  // and shift the slots under the outer loop.
  if (updating_) {
    Log::Warning("[Tween] Update called from inside a tween callback, ignored");
    return;
  }
  scaledDelta = SanitizeDelta(scaledDelta, "scaled");
  unscaledDelta = SanitizeDelta(unscaledDelta, "unscaled");
  updating_ = true;
  // By index and up to the count at the start: callbacks may add tweens (which reallocates) or
  // nest them (which empties their slot).
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* tween = tweens_[i].get();
    if (tween == nullptr || tween->IsKilled() || tween->IsPaused()) continue;
    // Asked before Advance, so that no getter or setter touches an object that is gone. Paused
    // tweens were skipped above and are not asked here.
    if (!tween->TargetAlive()) {
      tween->Kill(true);
      continue;
    }
    tween->Advance(tween->UsesUnscaledTime() ? unscaledDelta : scaledDelta);
  }
  updating_ = false;
  Sweep();
}

// A null slot belongs to a tween that moved into a sequence: the slot goes but its id stays.
// Freeing a killed sequence also frees what it owns, so the nested ids must be erased first or
// Find would follow dangling pointers.
void TweenManager::Sweep() {
  std::erase_if(tweens_, [this](const std::unique_ptr<Tween>& tween) {
    if (tween == nullptr) return true;
    if (!tween->IsKilled()) return false;
    byId_.erase(tween->Id());
    tween->ForEachNested([this](Tween& nested) { byId_.erase(nested.Id()); });
    return true;
  });
}

// Counts the tweens that action was run on. If three match and the first one's OnKill kills the
// second, the second is skipped and the result is 2.
template <typename Action>
int TweenManager::ForEachLive(const void* target, bool anyTarget, Action&& action) {
  int matched = 0;
  // The count is fixed first: tweens that the callbacks create are not part of this kill.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* tween = tweens_[i].get();
    if (tween == nullptr || tween->IsKilled()) continue;
    if (!anyTarget && tween->Target() != target) continue;
    action(*tween);
    ++matched;
  }
  return matched;
}

int TweenManager::Kill(const void* target, bool complete) {
  // Tweens without a key hold a null target, so a null argument would otherwise match all of them.
  if (target == nullptr) return 0;
  return ForEachLive(target, false, [complete](Tween& tween) {
    if (complete) {
      tween.Complete();
    } else {
      tween.Kill(false);
    }
  });
}

int TweenManager::KillAll(bool complete) {
  return ForEachLive(nullptr, true, [complete](Tween& tween) {
    if (complete) {
      tween.Complete();
    } else {
      tween.Kill(false);
    }
  });
}

bool TweenManager::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  for (const auto& tween : tweens_) {
    if (tween != nullptr && !tween->IsKilled() && tween->Target() == target) return true;
  }
  return false;
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (const auto& tween : tweens_) {
    if (tween != nullptr && !tween->IsKilled()) ++count;
  }
  return count;
}

std::unique_ptr<Tween> TweenManager::DetachForSequence(TweenId child, const Tween& sequence) {
  Tween* tween = Find(child);
  if (tween == nullptr) {
    Log::Warning("[Tween] cannot place a tween that is gone into a sequence");
    return nullptr;
  }
  if (tween == &sequence) {
    Log::Warning("[Tween] cannot place a sequence into itself");
    return nullptr;
  }
  if (tween->IsNested()) {
    Log::Warning("[Tween] tween {} is already inside a sequence", child);
    return nullptr;
  }
  // Moving the pointer out leaves a null slot rather than erasing it, which keeps the indices of a
  // running Update valid. The id stays in the map, so existing handles still resolve.
  for (auto& slot : tweens_) {
    if (slot.get() == tween) return std::move(slot);
  }
  return nullptr;
}

}  // namespace Engine
