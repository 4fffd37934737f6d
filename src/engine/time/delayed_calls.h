#pragma once
// Delayed calls (Unity's Invoke family): a function called in the next frame, after some scaled
// or real seconds, or repeatedly. Each call has an id to cancel it; a call owned by a component
// is dropped when the component is destroyed. Due calls run in the routines step of the frame,
// after the routines; a call scheduled during a frame never runs in that same frame, and a
// repeating call runs at most once per frame.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/handle.h"
#include "engine/time/time.h"

namespace Engine {

class Component;

struct InvokeId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const InvokeId&) const = default;
};

class DelayedCalls {
 public:
  explicit DelayedCalls(const TimeState& time);
  DelayedCalls(const DelayedCalls&) = delete;
  DelayedCalls& operator=(const DelayedCalls&) = delete;

  InvokeId NextFrame(std::function<void()> call, Component* owner = nullptr);
  // seconds below 0 count as 0: the next frame.
  InvokeId After(double seconds, TimeKind kind, std::function<void()> call, Component* owner = nullptr);
  // First after firstDelay, then every interval; an interval of 0 or less means every frame.
  InvokeId Repeating(double firstDelay, double interval, TimeKind kind, std::function<void()> call,
                     Component* owner = nullptr);

  // False when the call had already run (one-shot) or was cancelled.
  bool Cancel(InvokeId id);
  void CancelOwnedBy(const Component* owner);
  void CancelAll();
  bool IsPending(InvokeId id) const;
  std::size_t Count() const;

  // Runs the calls that are due; the frame loop calls it once per frame.
  void RunDue();

 private:
  struct Entry {
    InvokeId id;
    std::function<void()> call;
    TimeKind kind = TimeKind::Scaled;
    std::int64_t scheduledFrame = 0;
    double dueTime = 0.0;
    double interval = 0.0;
    bool repeating = false;
    bool hasOwner = false;
    const Component* ownerKey = nullptr;  // compared only
    Handle<Component> owner;
    bool cancelled = false;
  };

  InvokeId Add(Entry entry, Component* owner);
  double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? time_.time : time_.realtime; }
  void Compact();

  const TimeState& time_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int running_ = 0;
};

}  // namespace Engine
