/*
 * Keeps a list of calls, each stamped with a due time on its own clock and the frame it was added
 * in, and runs the due ones in the order they were added. Cancelling just marks an entry; Compact
 * erases the marked ones once no RunDue is on the stack, so calls may add or cancel entries while
 * they run.
 */
#include "engine/time/delayed_calls.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "engine/safe_invoke.h"

namespace Engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
}

DelayedCalls::DelayedCalls(const TimeState& time) : time_(time) {}

InvokeId DelayedCalls::Add(Entry entry, Component* owner) {
  entry.id = InvokeId{nextId_++};
  // An entry added in frame 7 cannot run before frame 8, even with no delay; NextFrame relies on
  // this.
  entry.scheduledFrame = time_.frameCount;
  // Kept apart from the handle, so that RunDue can tell an owner that is gone from no owner at
  // all.
  entry.hasOwner = owner != nullptr;
  entry.ownerKey = owner;
  entry.owner = Handle<Component>(owner);
  const InvokeId id = entry.id;
  entries_.push_back(std::move(entry));
  return id;
}

InvokeId DelayedCalls::NextFrame(std::function<void()> call, Component* owner) {
  return After(0.0, TimeKind::Realtime, std::move(call), owner);
}

InvokeId DelayedCalls::After(double seconds, TimeKind kind, std::function<void()> call, Component* owner) {
  Entry entry;
  entry.call = std::move(call);
  entry.kind = kind;
  entry.dueTime = Now(kind) + std::max(seconds, 0.0);
  return Add(std::move(entry), owner);
}

InvokeId DelayedCalls::Repeating(double firstDelay, double interval, TimeKind kind,
                                 std::function<void()> call, Component* owner) {
  Entry entry;
  entry.call = std::move(call);
  entry.kind = kind;
  entry.dueTime = Now(kind) + std::max(firstDelay, 0.0);
  entry.interval = std::max(interval, 0.0);
  entry.repeating = true;
  return Add(std::move(entry), owner);
}

bool DelayedCalls::Cancel(InvokeId id) {
  for (Entry& entry : entries_) {
    if (entry.id == id && !entry.cancelled) {
      entry.cancelled = true;
      // May erase the entry and shift the others, so the loop must not go on after it.
      Compact();
      return true;
    }
  }
  return false;
}

void DelayedCalls::CancelOwnedBy(const Component* owner) {
  for (Entry& entry : entries_) {
    // Compares the pointer without following it; a null owner matches nothing.
    if (entry.hasOwner && entry.ownerKey == owner) entry.cancelled = true;
  }
  Compact();
}

void DelayedCalls::CancelAll() {
  for (Entry& entry : entries_)
    entry.cancelled = true;
  Compact();
}

bool DelayedCalls::IsPending(InvokeId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.id == id && !entry.cancelled; });
}

std::size_t DelayedCalls::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.cancelled; }));
}

void DelayedCalls::RunDue() {
  ++running_;
  const std::size_t count = entries_.size();  // calls added by a call wait for a later frame
  // By index, since an added call may reallocate the vector; indices hold because Compact does
  // nothing meanwhile.
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.cancelled) continue;
    if (entry.hasOwner && !entry.owner) {
      entry.cancelled = true;
      continue;
    }
    if (time_.frameCount <= entry.scheduledFrame || Now(entry.kind) + kTimeEpsilon < entry.dueTime) continue;
    // The vector may grow while the call runs: copy what is needed first.
    std::function<void()> call = entry.repeating ? entry.call : std::move(entry.call);
    // Updated before the call, so a repeating call can cancel itself and a one-shot is no longer
    // pending inside its own call. Stepping from the old due time avoids drift: due at 1.0 with
    // interval 0.5 and run at 1.2, it is next due at 1.5. After a long frame it catches up by one
    // run per frame.
    if (entry.repeating) {
      entry.scheduledFrame = time_.frameCount;
      entry.dueTime += entry.interval;
    } else {
      entry.cancelled = true;
    }
    const Handle<Component> owner = entry.owner;
    const bool hasOwner = entry.hasOwner;
    try {
      if (call) call();
    } catch (...) {
      // Looked up again because the call may have destroyed its owner.
      const Component* ownerComponent = owner.Get();
      LogCurrentException(hasOwner && ownerComponent != nullptr
                              ? fmt::format("delayed call of {} on '{}'", TypeName(typeid(*ownerComponent)),
                                            ownerComponent->Name())
                              : std::string("delayed call"));
    }
  }
  --running_;
  Compact();
}

void DelayedCalls::Compact() {
  if (running_ > 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace Engine
