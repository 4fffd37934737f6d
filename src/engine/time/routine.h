#pragma once
// Routine: a timed routine (Unity's coroutine) written as a C++20 coroutine.
//
//   Routine Blink(Renderer* r) {
//     while (true) { r->Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartRoutine(Blink(renderer));
//
// A component starts it (Component::StartRoutine), which runs it at once up to its first wait;
// the frame loop resumes it after that. It may co_await the waits of engine/time/waits.h and other
// Routines or Tasks, which run nested and resume it when they end. It belongs to its component:
// it stops (its frame is destroyed, its locals' destructors run) when the component's object is
// deactivated or destroyed, or when stopped. An exception that leaves it is logged with the
// object's name and ends this routine only.
//
// Coroutine lambdas must not capture what the routine uses later: the lambda object is gone by
// then. Pass such values as parameters, which live in the coroutine frame.

#include <cstdint>

#include "engine/time/coroutine_promise.h"
#include "engine/time/waits.h"

namespace Engine {

class Routine : public detail::CoroutineHandleOwner<void, Routine> {
 public:
  using promise_type = detail::Promise<void, Routine>;
  using CoroutineHandleOwner::CoroutineHandleOwner;
};

// Names one started routine (or task); a default handle names none.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
