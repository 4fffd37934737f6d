#pragma once
// Callback<R(Args...)>: a callable with an identity, so a listener list can find and remove the
// very listener that was added, the way event code expects of delegates.
//
// Identity:
// - Bind(owner, &Class::Method): the owner's address plus the method. Two binds of the same
//   object and method compare equal, whatever copies were made in between.
// - FromFunction(&FreeFunction): the function itself.
// - From(lambda): a fresh token per call; copies of the result share it, another From of the same
//   lambda does not. Keep the Callback (or the token a listener list returns) to remove it.
// An empty Callback compares equal only to another empty one; calling it does nothing and returns
// a value-initialised R.
//
// Bind stores a raw pointer: the owner must outlive the callback or remove it before it dies.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

// Names one listener for removal; 0 is "no token".
using CallbackToken = std::uint64_t;

namespace detail {
inline CallbackToken NextCallbackToken() {
  static std::atomic<CallbackToken> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
// One distinct address per class, so binds on a base and a derived subobject that share an
// address still differ.
template <typename T>
inline const void* TypeTag() {
  static const char tag = 0;
  return &tag;
}
}  // namespace detail

template <typename Signature>
class Callback;

template <typename R, typename... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  template <typename Owner>
  static Callback Bind(Owner* owner, R (Owner::*method)(Args...)) {
    return BindMethod(owner, method, [owner, method](Args... args) -> R {
      return (owner->*method)(std::forward<Args>(args)...);
    });
  }
  template <typename Owner>
  static Callback Bind(const Owner* owner, R (Owner::*method)(Args...) const) {
    return BindMethod(owner, method, [owner, method](Args... args) -> R {
      return (owner->*method)(std::forward<Args>(args)...);
    });
  }
  static Callback FromFunction(R (*function)(Args...)) {
    Callback callback;
    if (function == nullptr) return callback;
    static_assert(sizeof(function) <= sizeof(MethodBytes));
    callback.function_ = function;
    callback.kind_ = detail::TypeTag<R (*)(Args...)>();
    std::memcpy(callback.method_.data(), &function, sizeof(function));
    return callback;
  }
  template <typename F>
  requires std::is_invocable_r_v<R, F&, Args...>
  static Callback From(F&& function) {
    Callback callback;
    callback.function_ = std::forward<F>(function);
    if (callback.function_) callback.token_ = detail::NextCallbackToken();
    return callback;
  }

  R operator()(Args... args) const {
    if (!function_) return R();
    return function_(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(function_); }

  // The bound object; null for free functions, lambdas and empty callbacks.
  const void* Owner() const { return owner_; }
  // The lambda's token, 0 for bound and empty callbacks.
  CallbackToken Token() const { return token_; }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.owner_ == b.owner_ && a.kind_ == b.kind_ && a.token_ == b.token_ && a.method_ == b.method_;
  }

 private:
  // Room for a member-function pointer of any class the compiler supports here.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  template <typename OwnerPtr, typename Method, typename Fn>
  static Callback BindMethod(OwnerPtr owner, Method method, Fn&& invoker) {
    static_assert(sizeof(Method) <= sizeof(MethodBytes), "member-function pointer too large to identify");
    Callback callback;
    if (owner == nullptr || method == nullptr) return callback;
    callback.function_ = std::forward<Fn>(invoker);
    callback.owner_ = owner;
    callback.kind_ = detail::TypeTag<Method>();
    std::memcpy(callback.method_.data(), &method, sizeof(Method));
    return callback;
  }

  std::function<R(Args...)> function_;
  const void* owner_ = nullptr;
  const void* kind_ = nullptr;  // the bound method's type, so equal bytes of different types differ
  MethodBytes method_{};
  CallbackToken token_ = 0;
};

}  // namespace Engine
