#pragma once
// The machinery shared by Routine and Task (not for game code): their promise, the awaiter that
// runs a nested coroutine, and the hook through which a wait parks the running chain.
//
// A chain is one root coroutine plus the nested ones it is awaiting. The scheduler owns the root;
// each nested coroutine is owned by the Routine/Task temporary in its parent's frame, so
// destroying the root frame destroys the whole chain, each frame exactly once.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::detail {

struct Chain;

enum class WaitKind { Frames, ScaledSeconds, RealSeconds, EndOfFrame, FixedUpdate, Condition };

// What a chain waits for, as the awaiting code said it (relative); the scheduler makes it absolute.
struct WaitRequest {
  WaitKind kind = WaitKind::Frames;
  int frames = 1;
  double seconds = 0.0;
  std::function<bool()> condition;
  bool resumeWhen = true;  // WaitUntil resumes when the condition is true, WaitWhile when false
};

struct PromiseBase {
  Chain* chain = nullptr;
  std::coroutine_handle<> continuation;  // the parent awaiting this coroutine, if nested
  std::exception_ptr exception;

  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// Parks the chain of the suspending coroutine on the wait; defined by the scheduler.
void ParkChain(PromiseBase& promise, std::coroutine_handle<> suspended, WaitRequest request);

template <typename T>
struct ResultSlot {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
  T TakeResult() { return std::move(*value); }
};

template <>
struct ResultSlot<void> {
  void return_void() noexcept {}
  void TakeResult() noexcept {}
};

// At its end a nested coroutine hands control straight back to its parent.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) const noexcept {
    std::coroutine_handle<> parent = finished.promise().continuation;
    return parent ? parent : std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

template <typename T, typename Owner>
struct Promise : PromiseBase, ResultSlot<T> {
  Owner get_return_object() { return Owner(std::coroutine_handle<Promise>::from_promise(*this)); }
  // Lazy: nothing runs until the coroutine is started or awaited.
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
};

// co_await on a Routine or Task: runs it at once in the awaiting chain and resumes the parent
// when it ends, with its result or its exception.
template <typename T, typename Owner>
struct NestedAwaiter {
  std::coroutine_handle<Promise<T, Owner>> child;

  bool await_ready() const noexcept { return child && child.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "only routines and tasks can await this");
    if (!child) throw std::logic_error("awaited an empty routine or task");
    child.promise().chain = parent.promise().chain;
    child.promise().continuation = parent;
    return child;
  }
  T await_resume() {
    if (!child) throw std::logic_error("awaited an empty routine or task");
    if (child.promise().exception) std::rethrow_exception(child.promise().exception);
    return child.promise().TakeResult();
  }
};

// The owning handle that Routine and Task wrap: move-only, destroys its frame.
template <typename T, typename Owner>
class CoroutineHandleOwner {
 public:
  using Handle = std::coroutine_handle<Promise<T, Owner>>;

  CoroutineHandleOwner() = default;
  explicit CoroutineHandleOwner(Handle handle) : handle_(handle) {}
  CoroutineHandleOwner(CoroutineHandleOwner&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  CoroutineHandleOwner& operator=(CoroutineHandleOwner&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~CoroutineHandleOwner() { Reset(); }

  bool IsValid() const { return static_cast<bool>(handle_); }
  bool IsDone() const { return handle_ && handle_.done(); }
  // Gives up ownership (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

  NestedAwaiter<T, Owner> operator co_await() const& noexcept { return {handle_}; }
  NestedAwaiter<T, Owner> operator co_await() const&& noexcept { return {handle_}; }

 private:
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

}  // namespace Engine::detail
