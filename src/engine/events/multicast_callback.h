#pragma once
// MulticastCallback<void(Args...)>: an ordered list of listeners, invoked together.
//
// - Starts empty; Add appends. The same listener may be added twice and then runs twice.
// - Remove(callback) removes the last entry equal to it (see Callback for equality), so adding
//   A, B, A and removing A leaves A, B. Remove(token) removes the one entry Add answered it for.
// - Invoke runs a snapshot taken when it starts: listeners added during the call first run next
//   time, listeners removed during the call still run this time (they were in the snapshot).
// - A one-shot entry is removed as it is invoked.
// - A listener that throws is logged and the remaining listeners still run.

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/events/delegate.h"
#include "engine/log.h"

namespace Engine {

template <typename Signature>
class MulticastCallback;

template <typename... Args>
class MulticastCallback<void(Args...)> {
 public:
  using Listener = Callback<void(Args...)>;

  // An empty callback is not added; the answer is then 0.
  CallbackToken Add(Listener listener, bool oneShot = false) {
    if (!listener) return 0;
    const CallbackToken token = detail::NextCallbackToken();
    entries_.push_back(Entry{std::move(listener), token, oneShot});
    return token;
  }
  template <typename F>
  requires(std::is_invocable_v<F&, Args...> &&
           !std::is_same_v<std::remove_cvref_t<F>, Listener>) CallbackToken
      Add(F&& function, bool oneShot = false) {
    return Add(Listener::From(std::forward<F>(function)), oneShot);
  }

  // True when an entry was removed.
  bool Remove(const Listener& listener) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->listener == listener) {
        entries_.erase(std::next(it).base());
        return true;
      }
    }
    return false;
  }
  bool Remove(CallbackToken token) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [token](const Entry& entry) { return entry.token == token; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }

  bool Contains(const Listener& listener) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.listener == listener; });
  }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (entry.oneShot) Remove(entry.token);
      try {
        entry.listener(args...);
      } catch (const std::exception& error) {
        Log::Error("[Callback] a listener threw: {}", error.what());
      } catch (...) {
        Log::Error("[Callback] a listener threw a non-standard exception");
      }
    }
  }

 private:
  struct Entry {
    Listener listener;
    CallbackToken token;
    bool oneShot;
  };
  std::vector<Entry> entries_;
};

}  // namespace Engine
