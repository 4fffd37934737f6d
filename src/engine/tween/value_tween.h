#pragma once
// ValueTween<T>: animates one value from a start to an end through a getter and a setter.
// The start value is read with the getter when the delay ends (so a tween placed after another
// in a sequence starts where that one left the value). Default ease OutQuad.
//
// Before the setter writes, the liveness predicate is asked again: a callback earlier in the
// same step may have destroyed the object, and then the tween dies quietly without writing.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace Engine {

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  // getter and setter must not be empty (the builders check).
  ValueTween(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration, Ease::OutQuad),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        start_(endValue),
        end_(std::move(endValue)) {}

  // The end value becomes an offset from the start value.
  bool SetRelative() override {
    if (started_) {
      Log::Warning("[Tween] a tween that has started cannot become relative");
      return false;
    }
    relative_ = true;
    return true;
  }

  // The value given as end becomes the start (relative: the current value plus it), the current
  // value becomes the end, and the setter writes the start at once.
  bool MakeFrom(bool relative) override {
    if (started_) {
      Log::Warning("[Tween] a tween that has started cannot play from a value");
      return false;
    }
    const T current = getter_();
    start_ = relative ? TweenValue<T>::Offset(current, end_) : end_;
    end_ = current;
    hasStart_ = true;
    relative_ = false;
    if (TargetAlive()) setter_(start_);
    return true;
  }

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    if (!hasStart_) start_ = getter_();
    hasStart_ = true;
    if (relative_) end_ = TweenValue<T>::Offset(start_, end_);
    relative_ = false;
  }

  void Apply(std::int64_t loop, float shaped) override {
    if (!TargetAlive()) {
      Root().Kill(true);
      return;
    }
    if (GetLoopType() == LoopType::Incremental && loop > 0) {
      setter_(TweenValue<T>::Lerp(TweenValue<T>::Shift(start_, start_, end_, loop),
                                  TweenValue<T>::Shift(end_, start_, end_, loop), shaped));
    } else {
      setter_(TweenValue<T>::Lerp(start_, end_, shaped));
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_;
  T end_;
  bool hasStart_ = false;  // From() fixed the start
  bool relative_ = false;  // end_ is an offset until Startup
};

}  // namespace Engine
