#pragma once
// UITweener: the UI's own small tween engine. A component advances a factor from 0 to 1 over
// `duration` seconds (after `delay`), shapes it with an easing code and `animationCurve`, and
// hands the result to its subclass, which applies it to one property. It runs once, in a loop or
// back and forth, on unscaled time by default (UI keeps moving while the game is paused), and
// runs `onFinished` when a one-shot run ends.
//
// Timing as the tweens in existing templates expect it: the start hook and the first Update both
// step, so the first frame advances by twice its delta. A backward Loop is not wrapped (it falls
// below 0 and samples as 0). While one tweener's finish callbacks run (`current`), a tweener they
// finish synchronously skips its own callbacks for that finish.

#include <vector>

#include "engine/log.h"
#include "engine/math/animation_curve.h"
#include "engine/object/component_registry.h"
#include "engine/templates/delegate_list.h"
#include "ui/tween/ease_type.h"

namespace TavUI {

class UITweener : public Engine::Behaviour {
  ENGINE_COMPONENT(UITweener)

 public:
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };

  static void Describe(Engine::ComponentDescriptor<UITweener>& d);

  // The identity over 0..1: keys (0, 0) and (1, 1) with the tangents facing each other 1.
  static Engine::AnimationCurve DefaultCurve();

  EaseType easeType = EaseType::linear;
  Style style = Style::Once;
  // Applied after the easing; an empty curve is skipped.
  Engine::AnimationCurve animationCurve = DefaultCurve();
  bool ignoreTimeScale = true;
  float delay = 0.0f;
  float duration = 1.0f;
  // Only Begin looks at it: a tween in a non-zero group is left to whoever set it up.
  int tweenGroup = 0;
  Engine::DelegateList onFinished;

  // The tweener whose finish callbacks are running; null otherwise.
  static UITweener* current;

  // The signed factor change per second, recomputed when `duration` changed.
  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  // Clamped to 0..1.
  void SetTweenFactor(float factor);
  int direction() { return amountPerDelta() < 0.0f ? -1 : 1; }

  // Sets the step's sign, enables the component and steps once at once.
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Reverses the direction and enables the component (no step at once).
  void Toggle();
  // Back to the run's beginning (factor 1 when playing backward), sampled as not finished.
  void ResetToBeginning();
  // Before the run has started: the property's current value becomes both start and end.
  void Reset();

  // Eases the clamped factor, runs it through the curve and applies it.
  void Sample(float factor, bool isFinished);

  void SetOnFinished(Engine::Callback<void()> callback);
  void SetOnFinished(Engine::DelegateEntry entry);
  void AddOnFinished(Engine::Callback<void()> callback, bool oneShot = false);
  void AddOnFinished(Engine::DelegateEntry entry);
  // Also from the list being run, so a callback can cancel a later one of the same finish.
  void RemoveOnFinished(const Engine::Callback<void()>& callback);
  void RemoveOnFinished(const Engine::DelegateEntry& entry);

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // The object's tween of type T set up for a fresh forward Once run of `duration`: its first T
  // in group 0, a new T when every T there belongs to a group. A duration of 0 or less jumps to
  // the end (sampled finished, no callbacks) and disables it. Null (logged) when T cannot be
  // added.
  template <typename T>
  static T* Begin(Engine::SceneObject& object, float duration);

 protected:
  // What a Begin with a duration of 0 or less ends with, once its tween knows its values: the
  // end, sampled finished, and the tween disabled.
  void LandAtEndIfInstant(float beginDuration) {
    if (beginDuration > 0.0f) return;
    Sample(1.0f, true);
    SetEnabled(false);
  }

  UITweener() = default;
  UITweener(const UITweener&) = default;

  // Applies the shaped factor to the property.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Step();
  void PrepareBegin(float newDuration);
  void RunFinishCallbacks();

  bool mStarted = false;
  float mStartTime = 0.0f;
  float mDuration = 0.0f;
  float mAmountPerDelta = 1000.0f;
  float mFactor = 0.0f;
  // The list whose callbacks are running. A copy made meanwhile (a callback instantiating this
  // object) must not point at this run's list, which lives only for the run.
  struct RunningList {
    Engine::DelegateList* list = nullptr;
    RunningList() = default;
    RunningList(const RunningList&) {}
    RunningList& operator=(const RunningList&) {
      list = nullptr;
      return *this;
    }
  };
  RunningList mTemp;
};

template <typename T>
T* UITweener::Begin(Engine::SceneObject& object, float duration) {
  static_assert(std::is_base_of_v<UITweener, T>, "Begin takes a UITweener class");
  T* tween = object.GetComponent<T>();
  if (tween != nullptr && tween->tweenGroup != 0) {
    tween = nullptr;
    for (T* candidate : object.template GetComponents<T>()) {
      if (candidate->tweenGroup == 0) {
        tween = candidate;
        break;
      }
    }
  }
  if (tween == nullptr) tween = object.template AddComponent<T>();
  if (tween == nullptr) {
    Engine::Log::Error("UITweener.Begin: could not add {} to '{}'", T::kComponentName, object.Name());
    return nullptr;
  }
  static_cast<UITweener*>(tween)->PrepareBegin(duration);
  return tween;
}

}  // namespace TavUI
