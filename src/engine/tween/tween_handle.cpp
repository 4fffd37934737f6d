/*
 * Turns each call on a handle into a call on the live tween, looked up afresh by id through the
 * manager's link. No pointer is kept between calls, so after the tween or its manager is gone the
 * lookup gives null and the call falls through. Controls go through ResolveTopLevel, which turns
 * nested tweens away; settings use plain Resolve and so reach nested ones too, and return the
 * handle even when nothing was found, so a chain carries on.
 */
#include "engine/tween/tween_handle.h"

#include <exception>

#include "engine/log.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_manager.h"

namespace Engine::detail {

// Id 0 marks an empty handle, as the manager numbers tweens from 1. Find also answers null for a
// tween that is killed but not yet freed, so the handle goes dead at the kill, not at the next
// sweep.
template <typename Self>
Tween* BasicTweenHandle<Self>::Resolve() const {
  if (id_ == 0) return nullptr;
  const std::shared_ptr<TweenManagerLink> link = link_.lock();
  return link ? link->manager->Find(id_) : nullptr;
}

template <typename Self>
Tween* BasicTweenHandle<Self>::ResolveTopLevel(const char* action) const {
  Tween* tween = Resolve();
  if (tween != nullptr && tween->IsNested()) {
    Log::Warning("[Tween] {} on tween {}, which is inside a sequence: control the sequence instead", action,
                 id_);
    return nullptr;
  }
  return tween;
}

// A tween still waiting out its delay counts as playing. The pause is read from the root, since
// Pause refuses nested tweens, but completion is the tween's own.
template <typename Self>
bool BasicTweenHandle<Self>::IsPlaying() const {
  Tween* tween = Resolve();
  if (tween == nullptr) return false;
  const Tween& root = tween->Root();
  return !root.IsPaused() && !tween->IsComplete();
}

template <typename Self>
void BasicTweenHandle<Self>::Kill(bool complete) {
  if (Tween* tween = ResolveTopLevel("Kill")) {
    if (complete) {
      tween->Complete();
    } else {
      tween->Kill(false);
    }
  }
}

template <typename Self>
void BasicTweenHandle<Self>::Complete() {
  if (Tween* tween = ResolveTopLevel("Complete")) tween->Complete();
}

template <typename Self>
void BasicTweenHandle<Self>::Pause() {
  if (Tween* tween = ResolveTopLevel("Pause")) tween->SetPaused(true);
}

template <typename Self>
void BasicTweenHandle<Self>::Play() {
  if (Tween* tween = ResolveTopLevel("Play")) tween->SetPaused(false);
}

template <typename Self>
void BasicTweenHandle<Self>::Restart() {
  if (Tween* tween = ResolveTopLevel("Restart")) tween->Restart();
}

template <typename Self>
void BasicTweenHandle<Self>::Goto(float seconds, bool andPlay) {
  if (Tween* tween = ResolveTopLevel("Goto")) {
    // The jump comes first, so callbacks it runs still see a paused tween as paused. One of them
    // may kill the tween; a kill only marks it, so the pointer is still valid for the next line.
    tween->GotoTime(seconds);
    if (andPlay) tween->SetPaused(false);
  }
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetEase(Ease ease) {
  if (Tween* tween = Resolve()) tween->SetEase(ease);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetEase(const AnimationCurve& curve) {
  if (Tween* tween = Resolve()) tween->SetEase(curve);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetDelay(float seconds) {
  if (Tween* tween = Resolve()) tween->SetDelay(seconds);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetLoops(int count, LoopType type) {
  if (Tween* tween = Resolve()) tween->SetLoops(count, type);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetRelative() {
  if (Tween* tween = Resolve()) tween->SetRelative();
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::From(bool relative) {
  Tween* tween = Resolve();
  if (tween == nullptr) return Me();
  // From reads and writes the value at once, outside any update that would catch a failure.
  try {
    tween->MakeFrom(relative);
  } catch (const std::exception& error) {
    Log::Error("[Tween] From on tween {} failed and the tween was killed: {}", id_, error.what());
    // For a nested tween this ends the whole sequence. The kill is quiet, so OnKill does not run,
    // and later settings in the same chain find no tween and do nothing.
    tween->Root().Kill(true);
  } catch (...) {
    Log::Error("[Tween] From on tween {} failed and the tween was killed", id_);
    tween->Root().Kill(true);
  }
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetUpdate(bool unscaled) {
  if (Tween* tween = Resolve()) tween->SetUnscaledTime(unscaled);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetTarget(const void* key) {
  if (Tween* tween = Resolve()) tween->SetTarget(key);
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::SetAlive(TweenAlive alive) {
  if (Tween* tween = Resolve()) tween->SetAlive(std::move(alive));
  return Me();
}

// Each callback setting fills a single slot on the tween: a second call replaces the earlier
// callback instead of adding to it.
template <typename Self>
Self& BasicTweenHandle<Self>::OnStart(TweenCallback callback) {
  if (Tween* tween = Resolve()) tween->SetOnStart(std::move(callback));
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::OnUpdate(TweenCallback callback) {
  if (Tween* tween = Resolve()) tween->SetOnUpdate(std::move(callback));
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::OnStepComplete(TweenCallback callback) {
  if (Tween* tween = Resolve()) tween->SetOnStepComplete(std::move(callback));
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::OnComplete(TweenCallback callback) {
  if (Tween* tween = Resolve()) tween->SetOnComplete(std::move(callback));
  return Me();
}

template <typename Self>
Self& BasicTweenHandle<Self>::OnKill(TweenCallback callback) {
  if (Tween* tween = Resolve()) tween->SetOnKill(std::move(callback));
  return Me();
}

// The member bodies exist only in this source file, so every handle type needs its instantiation
// here; another Self without one would fail to link.
template class BasicTweenHandle<TweenHandle>;
template class BasicTweenHandle<SequenceHandle>;

}  // namespace Engine::detail
