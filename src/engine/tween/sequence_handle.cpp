/*
 * Forwards the building calls of a handle to the SequenceTween it names, and does nothing when
 * that sequence is gone or can no longer be built. Calls that place a tween share PlaceTween,
 * which takes ownership of the child from the manager and passes it to a lambda that picks the
 * placement. Each public call returns the same handle, so a chain carries on after a refusal.
 */
#include "engine/tween/sequence_handle.h"

#include "engine/log.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

// A handle that resolves to nothing gives null without a warning. A nested sequence is refused
// because its parent measured its length when placing it, so later growth would not fit the
// parent's timeline.
SequenceTween* SequenceHandle::Buildable(const char* action) const {
  Tween* tween = Resolve();
  if (tween == nullptr) return nullptr;
  if (tween->IsStarted() || tween->IsNested()) {
    Log::Warning("[Tween] {} refused: sequence {} has started or is inside another sequence", action, id_);
    return nullptr;
  }
  // Only AddSequence hands out SequenceHandles, so the id always names a SequenceTween.
  return static_cast<SequenceTween*>(tween);
}

template <typename Place>
SequenceHandle& SequenceHandle::PlaceTween(const TweenHandle& tween, const char* action, Place&& place) {
  SequenceTween* sequence = Buildable(action);
  if (sequence == nullptr) return *this;
  // Holding the locked link keeps the link object alive until the call returns.
  const std::shared_ptr<detail::TweenManagerLink> link = link_.lock();
  if (!link) return *this;
  // A handle from another manager names a different tween with the same id; refuse it.
  if (tween.link_.lock() != link) {
    Log::Warning("[Tween] {} refused: the tween belongs to another manager or is gone", action);
    return *this;
  }
  // Detaching comes last, after the checks above, so a call they refuse leaves the tween with its
  // manager. If no tween comes back, nothing is placed.
  if (std::unique_ptr<Tween> child = link->manager->DetachForSequence(tween.Id(), *sequence)) {
    place(*sequence, std::move(child));
  }
  return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  return PlaceTween(tween, "Append", [](SequenceTween& sequence, std::unique_ptr<Tween> child) {
    sequence.Append(std::move(child));
  });
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  return PlaceTween(tween, "Join", [](SequenceTween& sequence, std::unique_ptr<Tween> child) {
    sequence.Join(std::move(child));
  });
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
  return PlaceTween(tween, "Insert", [atTime](SequenceTween& sequence, std::unique_ptr<Tween> child) {
    sequence.Insert(atTime, std::move(child));
  });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (SequenceTween* sequence = Buildable("AppendInterval")) sequence->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (SequenceTween* sequence = Buildable("PrependInterval")) sequence->PrependInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
  if (SequenceTween* sequence = Buildable("AppendCallback")) sequence->AppendCallback(std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, TweenCallback callback) {
  // The time goes through unchecked: SequenceTween replaces a negative or non-finite one with 0.
  if (SequenceTween* sequence = Buildable("InsertCallback"))
    sequence->InsertCallback(atTime, std::move(callback));
  return *this;
}

}  // namespace Engine
