#pragma once
// Keeps the started routines and tasks of one Runtime and resumes them at their points of the
// frame. Game code starts routines through Component::StartRoutine and tasks through RunTask.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "engine/time/cancellation.h"
#include "engine/time/coroutine_promise.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace Engine {

class Component;
class RoutineScheduler;

// Where in the frame the scheduler is asked to resume what is due.
enum class ResumePoint { FixedStep, Routines, EndOfFrame };

namespace detail {
struct Chain {
  std::uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> root;  // owned
  PromiseBase* rootPromise = nullptr;
  std::coroutine_handle<> leaf;  // the innermost coroutine, parked on the wait below
  WaitKind kind = WaitKind::Frames;
  std::int64_t dueFrame = 0;  // Frames, EndOfFrame: the frame; seconds, Condition: after this frame
  double dueTime = 0.0;
  std::int64_t dueFixedStep = 0;
  std::function<bool()> condition;
  bool resumeWhen = true;
  bool hasOwner = false;
  const Component* ownerKey = nullptr;  // compared only, never dereferenced
  Handle<Component> owner;
  CancellationToken token;
  bool running = false;
  bool stopRequested = false;
  bool ended = false;
};
}  // namespace detail

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time);
  // Destroys every chain still parked.
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the root coroutine and runs it to its first wait. owner may be null (a task). A null
  // handle when it ended at once.
  template <typename T, typename Owner>
  RoutineHandle Start(detail::CoroutineHandleOwner<T, Owner>&& coroutine, Component* owner,
                      CancellationToken token = {}) {
    auto handle = coroutine.Release();
    if (!handle) return {};
    return StartChain(handle, handle.promise(), owner, std::move(token));
  }

  // Resumes every chain due at this point. The frame loop calls it; the end-of-frame point is
  // told apart from the others so that a WaitForEndOfFrame started before it still counts.
  void ResumeDue(ResumePoint point);
  // Set by the frame loop while the end-of-frame step runs or is over for this frame.
  void SetPastEndOfFrame(bool past) { pastEndOfFrame_ = past; }

  // A chain stopped while it runs ends at its next wait.
  bool Stop(RoutineHandle handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // Called by the waits (through detail::ParkChain).
  void Park(detail::Chain& chain, std::coroutine_handle<> suspended, detail::WaitRequest request);

 private:
  RoutineHandle StartChain(std::coroutine_handle<> root, detail::PromiseBase& promise, Component* owner,
                           CancellationToken token);
  bool IsDue(detail::Chain& chain, ResumePoint point);
  void Resume(detail::Chain& chain);
  // After a resume: the chain ended, threw, or was stopped meanwhile.
  void Settle(detail::Chain& chain);
  void Kill(detail::Chain& chain);
  void Compact();
  std::string Describe(const detail::Chain& chain) const;

  const TimeState& time_;
  std::vector<std::unique_ptr<detail::Chain>> chains_;
  std::uint64_t nextId_ = 1;
  int iterating_ = 0;
  bool hasEnded_ = false;
  bool pastEndOfFrame_ = false;
};

}  // namespace Engine
