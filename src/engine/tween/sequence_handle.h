#pragma once
// SequenceHandle: a TweenHandle for a sequence, with the calls that build it (see SequenceTween
// for the placement rules). A sequence is built before it first plays: placing into one that
// has started, or placing a tween that is already in a sequence, is refused with a warning.
// A placed tween's handle stays active while the sequence lives.
//
//   TweenHandle toast = Tweens::Sequence(manager)
//       .Append(fadeIn).AppendInterval(1.2f).Append(fadeOut).AppendCallback(hide)
//       .SetUpdate(true);

#include "engine/tween/tween_handle.h"

namespace Engine {

class SequenceTween;

class SequenceHandle final : public detail::BasicTweenHandle<SequenceHandle> {
 public:
  SequenceHandle() = default;

  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float atTime, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(TweenCallback callback);
  SequenceHandle& InsertCallback(float atTime, TweenCallback callback);

  // The same sequence as a plain handle, e.g. to keep it or to nest it in another sequence.
  operator TweenHandle() const { return TweenHandle(link_, id_); }  // NOLINT(google-explicit-constructor)

 private:
  friend class TweenManager;
  using BasicTweenHandle::BasicTweenHandle;

  // The sequence when it can still be built, else null with a warning.
  SequenceTween* Buildable(const char* action) const;
  template <typename Place>
  SequenceHandle& PlaceTween(const TweenHandle& tween, const char* action, Place&& place);
};

extern template class detail::BasicTweenHandle<SequenceHandle>;

}  // namespace Engine
