#pragma once
// The waits a Routine or Task can co_await. Each wait parks the coroutine until the frame loop
// resumes it, at the point of the frame given below (see docs/engine.md for the frame order).
//
//   co_await NextFrame();                 // after Update of the next frame
//   co_await WaitForSeconds(0.5f);        // scaled time: stops at time scale 0
//   co_await WaitForSecondsRealtime(1);   // real time: runs on at time scale 0
//   co_await WaitUntil([&] { return done; });
//
// Timed and condition waits resume in the routines step of a later frame, never the frame they
// began in, and a condition is first tested in the next frame.

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/time/coroutine_promise.h"

namespace Engine {

namespace detail {
inline WaitRequest MakeRequest(WaitKind kind, int frames = 1, double seconds = 0.0) {
  WaitRequest request;
  request.kind = kind;
  request.frames = frames;
  request.seconds = seconds;
  return request;
}
inline WaitRequest MakeCondition(std::function<bool()> condition, bool resumeWhen) {
  WaitRequest request = MakeRequest(WaitKind::Condition);
  request.condition = std::move(condition);
  request.resumeWhen = resumeWhen;
  return request;
}

template <typename Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> suspended) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits are awaited by Routine or Task");
    ParkChain(suspended.promise(), suspended, static_cast<Derived*>(this)->Request());
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Unity's "yield return null": resumes after Update of the next frame.
struct NextFrame : detail::WaitAwaiter<NextFrame> {
  detail::WaitRequest Request() const { return detail::MakeRequest(detail::WaitKind::Frames); }
};

// Resumes after Update, count frames later (count below 1 counts as 1).
struct WaitFrames : detail::WaitAwaiter<WaitFrames> {
  explicit WaitFrames(int frameCount) : count(frameCount) {}
  detail::WaitRequest Request() const { return detail::MakeRequest(detail::WaitKind::Frames, count); }
  int count;
};

// Scaled seconds: frozen while the time scale is 0.
struct WaitForSeconds : detail::WaitAwaiter<WaitForSeconds> {
  explicit WaitForSeconds(float waitSeconds) : seconds(waitSeconds) {}
  detail::WaitRequest Request() const {
    return detail::MakeRequest(detail::WaitKind::ScaledSeconds, 1, seconds);
  }
  float seconds;
};

// Real seconds: runs on while the time scale is 0.
struct WaitForSecondsRealtime : detail::WaitAwaiter<WaitForSecondsRealtime> {
  explicit WaitForSecondsRealtime(float waitSeconds) : seconds(waitSeconds) {}
  detail::WaitRequest Request() const {
    return detail::MakeRequest(detail::WaitKind::RealSeconds, 1, seconds);
  }
  float seconds;
};

// Resumes at the end of this frame, after rendering (of the next frame when already past it).
struct WaitForEndOfFrame : detail::WaitAwaiter<WaitForEndOfFrame> {
  detail::WaitRequest Request() const { return detail::MakeRequest(detail::WaitKind::EndOfFrame); }
};

// Resumes right after the FixedUpdate of the next fixed step (none run at time scale 0).
struct WaitForFixedUpdate : detail::WaitAwaiter<WaitForFixedUpdate> {
  detail::WaitRequest Request() const { return detail::MakeRequest(detail::WaitKind::FixedUpdate); }
};

// Resumes in the first frame (from the next one on) whose routines step finds the condition true.
// A condition that throws ends the routine like any exception in it.
struct WaitUntil : detail::WaitAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> predicate) : condition(std::move(predicate)) {}
  detail::WaitRequest Request() const { return detail::MakeCondition(condition, true); }
  std::function<bool()> condition;
};

// Resumes in the first frame (from the next one on) whose routines step finds the condition false.
struct WaitWhile : detail::WaitAwaiter<WaitWhile> {
  explicit WaitWhile(std::function<bool()> predicate) : condition(std::move(predicate)) {}
  detail::WaitRequest Request() const { return detail::MakeCondition(condition, false); }
  std::function<bool()> condition;
};

}  // namespace Engine
