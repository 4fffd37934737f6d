#pragma once
// Task<T>: an asynchronous method on the main thread that no component owns.
//
//   Task<int> CountDown(int from) {
//     while (from > 0) { co_await WaitForSecondsRealtime(1); --from; }
//     co_return 42;
//   }
//   Task<void> Flow() { int answer = co_await CountDown(3); ... }
//   RunTask(Flow(), source.Token());
//
// Tasks await the same waits as routines (engine/time/waits.h), Routines and each other, with their
// results; an exception in a nested task rethrows at its co_await. A task does nothing until it
// is awaited or run by RunTask; RunTask runs it at once up to its first wait. With a token, a
// task whose source cancelled is destroyed at its next wait (its frames' destructors run; nothing
// after the wait runs). An exception leaving a task run by RunTask is logged.

#include <functional>
#include <utility>

#include "engine/time/cancellation.h"
#include "engine/time/coroutine_promise.h"
#include "engine/time/routine.h"
#include "engine/time/waits.h"

namespace Engine {

template <typename T = void>
class Task : public detail::CoroutineHandleOwner<T, Task<T>> {
 public:
  using promise_type = detail::Promise<T, Task<T>>;
  using detail::CoroutineHandleOwner<T, Task<T>>::CoroutineHandleOwner;
};

// Starts a task on the current runtime; a null handle when there is no runtime or the task ended
// before its first wait.
RoutineHandle RunTask(Task<void> task, CancellationToken token = {});

namespace detail {
template <typename T>
Task<void> DeliverResult(Task<T> task, std::function<void(T)> onResult) {
  T result = co_await std::move(task);
  if (onResult) onResult(std::move(result));
}
}  // namespace detail

// Starts a task and hands its result to onResult when it ends (not when it throws or is cancelled).
template <typename T>
RoutineHandle RunTask(Task<T> task, std::function<void(T)> onResult, CancellationToken token = {}) {
  return RunTask(detail::DeliverResult<T>(std::move(task), std::move(onResult)), std::move(token));
}

// Stops a task or routine started earlier; false when it had already ended.
bool StopTask(RoutineHandle handle);
bool IsTaskRunning(RoutineHandle handle);

}  // namespace Engine
