#pragma once
// SequenceTween: a tween made of other tweens and callbacks placed on one timeline. It owns the
// tweens placed into it; they play on the sequence's clock (their own time kind, pause state and
// kill-by-target are not consulted) and run their own callbacks. Default ease Linear; an ease
// reshapes the sequence's clock.
//
// Placement (times in seconds from the sequence's start, its own delay excluded):
// - Append: at the current end. Join: at the time of the last placed tween, callback or interval.
// - Insert: at a given time. AppendInterval: extends the end. PrependInterval: shifts all by it.
// A placed tween takes its delay plus all its loops; an endless one is logged and plays once.
// Overlapping tweens render in placement order (backward in reverse), so the later one wins.
//
// A sequence whose nested tween reports its object gone dies quietly as a whole: its remaining
// callbacks would most likely touch the same object.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

class SequenceTween final : public Tween {
 public:
  SequenceTween();

  void Append(std::unique_ptr<Tween> tween);
  void Join(std::unique_ptr<Tween> tween);
  void Insert(float atTime, std::unique_ptr<Tween> tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(TweenCallback callback);
  void InsertCallback(float atTime, TweenCallback callback);

  void ForEachNested(const std::function<void(Tween&)>& visit) override;

  bool TargetAlive() const override;

 protected:
  void Startup() override {}
  void Apply(std::int64_t loop, float shaped) override;
  void Rewind() override;
  void MarkKilled() override;
  bool SupportsIncremental() const override { return false; }

 private:
  struct Entry {
    double at;
    std::unique_ptr<Tween> tween;  // either a tween ...
    TweenCallback callback;        // ... or a callback
  };

  void Place(double at, std::unique_ptr<Tween> tween);
  // Renders the children from sequence time `from` to `to`; from < 0 means "before the start",
  // so callbacks at time 0 run. Stops early when the sequence's Goto with serial was cut short.
  void Sweep(double from, double to, bool fireCallbacks, std::uint64_t serial);

  std::vector<Entry> entries_;
  double lastPlaced_ = 0.0;
  double lastTime_ = -1.0;
  std::int64_t lastLoop_ = 0;
};

}  // namespace Engine
