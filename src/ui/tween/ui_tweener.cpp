/*
 * Advances a factor with the clock, shapes it and passes it to the subclass's OnUpdate. Start,
 * Update and Play lead into Step, which moves `mFactor`, wraps or turns it by `style` and calls
 * Sample; a finished Once run then disables the component and runs the finish callbacks. The sign
 * of `mAmountPerDelta` is the direction, and `mStarted` tells whether the delay has been
 * scheduled. `current` is shared by all tweeners and keeps a finish nested in a callback from
 * running callbacks of its own.
 */
#include "ui/tween/ui_tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/safe_invoke.h"
#include "engine/time/time.h"

namespace TavUI {

UITweener* UITweener::current = nullptr;

// Templates refer to these fields, choices and methods by their strings, so changing a string
// breaks the templates that use it.
void UITweener::Describe(Engine::ComponentDescriptor<UITweener>& d) {
  d.Field("easeType", &UITweener::easeType,
          {{"easeInQuad", EaseType::easeInQuad},
           {"easeOutQuad", EaseType::easeOutQuad},
           {"easeInOutQuad", EaseType::easeInOutQuad},
           {"easeInCubic", EaseType::easeInCubic},
           {"easeOutCubic", EaseType::easeOutCubic},
           {"easeInOutCubic", EaseType::easeInOutCubic},
           {"easeInQuart", EaseType::easeInQuart},
           {"easeOutQuart", EaseType::easeOutQuart},
           {"easeInOutQuart", EaseType::easeInOutQuart},
           {"easeInQuint", EaseType::easeInQuint},
           {"easeOutQuint", EaseType::easeOutQuint},
           {"easeInOutQuint", EaseType::easeInOutQuint},
           {"easeInSine", EaseType::easeInSine},
           {"easeOutSine", EaseType::easeOutSine},
           {"easeInOutSine", EaseType::easeInOutSine},
           {"easeInExpo", EaseType::easeInExpo},
           {"easeOutExpo", EaseType::easeOutExpo},
           {"easeInOutExpo", EaseType::easeInOutExpo},
           {"easeInCirc", EaseType::easeInCirc},
           {"easeOutCirc", EaseType::easeOutCirc},
           {"easeInOutCirc", EaseType::easeInOutCirc},
           {"linear", EaseType::linear},
           {"spring", EaseType::spring},
           {"easeInBounce", EaseType::easeInBounce},
           {"easeOutBounce", EaseType::easeOutBounce},
           {"easeInOutBounce", EaseType::easeInOutBounce},
           {"easeInBack", EaseType::easeInBack},
           {"easeOutBack", EaseType::easeOutBack},
           {"easeInOutBack", EaseType::easeInOutBack},
           {"easeInElastic", EaseType::easeInElastic},
           {"easeOutElastic", EaseType::easeOutElastic},
           {"easeInOutElastic", EaseType::easeInOutElastic},
           {"punch", EaseType::punch}})
      .Field("style", &UITweener::style,
             {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}})
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
      .Field("delay", &UITweener::delay)
      .Field("duration", &UITweener::duration)
      .Field("tweenGroup", &UITweener::tweenGroup)
      .Field("onFinished", &UITweener::onFinished)
      .Method("Play", &UITweener::Play)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

Engine::AnimationCurve UITweener::DefaultCurve() {
  return Engine::AnimationCurve(
      {Engine::Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Engine::Keyframe{1.0f, 1.0f, 1.0f, 0.0f}});
}

float UITweener::amountPerDelta() {
  // Recomputed only for a new duration, with the old sign kept: a backward tween set to 0.5 s gets
  // -2. A duration of 0 gets a size of 1000, which avoids the division by zero.
  if (mDuration != duration) {
    mDuration = duration;
    const float size = duration > 0.0f ? 1.0f / duration : 1000.0f;
    mAmountPerDelta = mAmountPerDelta < 0.0f ? -size : size;
  }
  return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float factor) {
  mFactor = std::clamp(factor, 0.0f, 1.0f);
}

void UITweener::Play(bool forward) {
  const float size = std::fabs(amountPerDelta());
  // Built from the absolute size, so calling Play(false) twice still plays backward.
  mAmountPerDelta = forward ? size : -size;
  SetEnabled(true);
  // May already finish the run, in which case the component is disabled again when Play returns,
  // unless a finish callback enabled it.
  Step();
}

void UITweener::Toggle() {
  const float size = std::fabs(amountPerDelta());
  // Goes by the factor and not by the current sign: anything above 0 heads back to 0, and only a
  // factor at or below 0 heads for 1.
  mAmountPerDelta = mFactor > 0.0f ? -size : size;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void UITweener::Reset() {
  if (mStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void UITweener::Sample(float factor, bool isFinished) {
  // The clamp comes before the easing, so only the ease or the curve can lead outside 0..1.
  const float clamped = std::clamp(factor, 0.0f, 1.0f);
  float value = EaseManager::EasingFromType(0.0f, 1.0f, clamped, easeType);
  if (animationCurve.Length() > 0) value = animationCurve.Evaluate(value);
  OnUpdate(value, isFinished);
}

void UITweener::SetOnFinished(Engine::Callback<void()> callback) {
  onFinished.Clear();
  onFinished.Add(std::move(callback));
}

void UITweener::SetOnFinished(Engine::DelegateEntry entry) {
  onFinished.Clear();
  onFinished.Add(std::move(entry));
}

void UITweener::AddOnFinished(Engine::Callback<void()> callback, bool oneShot) {
  onFinished.Add(std::move(callback), oneShot);
}

void UITweener::AddOnFinished(Engine::DelegateEntry entry) {
  onFinished.Add(std::move(entry));
}

void UITweener::RemoveOnFinished(const Engine::Callback<void()>& callback) {
  onFinished.Remove(callback);
  // While callbacks run, the entries have moved out of `onFinished` into the running list, so both
  // are searched.
  if (mTemp.list != nullptr) mTemp.list->Remove(callback);
}

void UITweener::RemoveOnFinished(const Engine::DelegateEntry& entry) {
  onFinished.Remove(entry);
  if (mTemp.list != nullptr) mTemp.list->Remove(entry);
}

void UITweener::Start() {
  Step();
}

void UITweener::Update() {
  Step();
}

void UITweener::OnDisable() {
  // Enabling again restarts the delay, while `mFactor` stays and the run goes on from there.
  mStarted = false;
}

void UITweener::PrepareBegin(float newDuration) {
  mStarted = false;
  duration = newDuration;
  mFactor = 0.0f;
  // `duration` is already the new one here, and the absolute value drops a backward direction left
  // by an earlier run.
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = DefaultCurve();
  SetEnabled(true);
  // Samples directly instead of through Step, so the finish callbacks do not run.
  if (newDuration <= 0.0f) {
    Sample(1.0f, true);
    SetEnabled(false);
  }
}

void UITweener::Step() {
  const float delta = ignoreTimeScale ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
  const float time = ignoreTimeScale ? Engine::Time::UnscaledTime() : Engine::Time::CurrentTime();
  if (!mStarted) {
    mStarted = true;
    mStartTime = time + delay;
  }
  // The factor stands still until the delay is over; the step that gets past it adds its full
  // delta.
  if (time < mStartTime) return;

  mFactor += delta * amountPerDelta();

  if (style == Style::Loop) {
    if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong) {
    // Past 1 the excess is folded back: 1.2 becomes 0.8 and the sign flips. Below 0, -0.2 becomes
    // 0.2 and the sign flips too.
    if (mFactor > 1.0f) {
      mFactor = 1.0f - (mFactor - std::floor(mFactor));
      mAmountPerDelta = -mAmountPerDelta;
    } else if (mFactor < 0.0f) {
      mFactor = -mFactor;
      mFactor -= std::floor(mFactor);
      mAmountPerDelta = -mAmountPerDelta;
    }
  }
  if (style != Style::Once) {
    Sample(mFactor, false);
    return;
  }

  // Both bounds count as still running: with a duration of 0.5 s and steps of 0.25 s the factor
  // reaches 1 unfinished, and the next step goes to 1.5, is clamped and finishes.
  if (duration != 0.0f && mFactor >= 0.0f && mFactor <= 1.0f) {
    Sample(mFactor, false);
    return;
  }
  mFactor = std::clamp(mFactor, 0.0f, 1.0f);
  Sample(mFactor, true);
  // Disabled before the callbacks run, so a callback that calls Play can start the tween again and
  // have it stay enabled.
  if (duration == 0.0f || (mFactor == 1.0f && mAmountPerDelta > 0.0f) ||
      (mFactor == 0.0f && mAmountPerDelta < 0.0f)) {
    SetEnabled(false);
  }
  if (current == nullptr) RunFinishCallbacks();
}

void UITweener::RunFinishCallbacks() {
  // Whatever a callback does, `current` and the list must come back: a `current` left set would
  // make every later finish of every tweener skip its callbacks.
  struct Restore {
    UITweener& owner;
    Engine::DelegateList running;
    ~Restore() {
      owner.mTemp.list = nullptr;
      // Callbacks added while the list ran go first; the survivors follow with their marks.
      owner.onFinished.Append(std::move(running));
      current = nullptr;
    }
  } restore{*this, std::move(onFinished)};
  // A fresh list takes the callbacks added during the run, apart from the one being executed.
  onFinished = Engine::DelegateList();
  current = this;
  mTemp.list = &restore.running;
  Engine::SafeInvoke("UITweener finish callbacks", [&] { restore.running.Execute(); });
}

}  // namespace TavUI
