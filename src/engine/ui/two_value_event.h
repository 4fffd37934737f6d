#pragma once
// TwoValueEvent<A, B>: a value event carrying two values, such as a tab's "active" flag and the
// string its owner passes along. Calls are data read from templates, as for ValueEvent<T>:
//
//   "onActiveChange": [{"target": {...}, "method": "OnTabActive"},   // takes bool: gets the flag
//                      {"target": {...}, "method": "OpenPage"},      // takes string: gets the text
//                      {"target": {...}, "method": "Refresh"},       // no parameter: just runs
//                      {"target": {...}, "method": "SetShown", "arg": false}]  // gets false
//
// Registered methods take at most one parameter, so a call without "arg" receives the first of
// the two values whose kind the method takes (A before B). Code listeners receive both. Calls
// survive Instantiate and target the copy; listeners belong to the one instance.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/safe_invoke.h"
#include "engine/ui/selectable_value_event.h"

namespace Engine {

template <typename A, typename B>
class TwoValueEvent {
 public:
  TwoValueEvent() = default;
  // The calls are copied; the listeners stay with the original.
  TwoValueEvent(const TwoValueEvent& other) : calls_(other.calls_) {}
  TwoValueEvent& operator=(const TwoValueEvent& other) {
    if (this != &other) calls_ = other.calls_;
    return *this;
  }

  // The kinds of the two values, in order; None for a type no registered method takes.
  static constexpr EventArgumentKind kValueKinds[2] = {EventValueKindOf<A>(), EventValueKindOf<B>()};

  // As ValueEvent::AddCall; without an argument the method gets the first value it can take.
  bool AddCall(Component& target, std::string_view methodName, std::optional<EventArgument> argument,
               std::string& error) {
    return calls_.AddCall(target, methodName, std::move(argument), kValueKinds, error);
  }
  const ValueEventCalls& Calls() const { return calls_; }
  ValueEventCalls& MutableCalls() { return calls_; }

  // Listeners run after the calls, in the order added. The answer removes the listener again.
  int AddListener(std::function<void(const A&, const B&)> listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(const A& first, const B& second) const {
    const EventArgument values[2] = {EventValueArgument(first), EventValueArgument(second)};
    calls_.InvokeCalls(values);
    // A snapshot: a listener may add or remove listeners of this very event.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (listener) SafeInvoke("value event listener", [&] { listener(first, second); });
    }
  }

  void RemapReferences(const ReferenceRemap& remap) { calls_.RemapReferences(remap); }

 private:
  ValueEventCalls calls_;
  std::vector<std::pair<int, std::function<void(const A&, const B&)>>> listeners_;
  int nextListenerId_ = 1;
};

template <typename A, typename B>
struct TemplateValue<TwoValueEvent<A, B>> {
  static bool Read(const Json::JToken& token, TwoValueEvent<A, B>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return ValueEventCalls::Read(token, out.MutableCalls(), TwoValueEvent<A, B>::kValueKinds, context);
  }
  static void Remap(TwoValueEvent<A, B>& event, const ReferenceRemap& remap) { event.RemapReferences(remap); }
};

}  // namespace Engine
