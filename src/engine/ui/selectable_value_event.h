#pragma once
// ValueEvent<T>: the change event of a widget's value (a toggle's bool, a slider's float, an
// input field's string, a scroll view's position). Like PersistentEvent its calls are data read
// from templates, and code adds listeners that receive the value:
//
//   "onValueChanged": [{"target": {...}, "method": "OnToggleOn"},            // gets the value
//                      {"target": {...}, "method": "SetVolume", "arg": 0.5}]  // gets 0.5
//
// A call without "arg" to a method that takes the event's kind of value (bool, int, float or
// string) receives the new value; a call with "arg" always receives that constant, and a call
// to a method without a parameter just runs. Calls survive Instantiate and target the copy;
// listeners belong to the one instance and are not copied. TwoValueEvent<A, B>
// (engine/ui/two_value_event.h) is the same with two values.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/safe_invoke.h"
#include "engine/templates/template_event.h"
#include "engine/templates/template_value.h"

namespace Engine {

// The kind of an event value a registered method can take; None for other types.
template <typename T>
constexpr EventArgumentKind EventValueKindOf() {
  if constexpr (std::is_same_v<T, bool>) return EventArgumentKind::Bool;
  if constexpr (std::is_same_v<T, int>) return EventArgumentKind::Int;
  if constexpr (std::is_same_v<T, float>) return EventArgumentKind::Float;
  if constexpr (std::is_same_v<T, std::string>) return EventArgumentKind::String;
  return EventArgumentKind::None;
}

// The event value as a call argument; none for a type no registered method takes.
template <typename T>
EventArgument EventValueArgument(const T& value) {
  if constexpr (EventValueKindOf<T>() == EventArgumentKind::None) {
    return EventArgument();
  } else {
    return EventArgument(value);
  }
}

// The calls of a value event; the part that does not depend on the values' types. An event
// carries one value or several (valueKinds, in order).
class ValueEventCalls {
 public:
  struct Call {
    Handle<Component> target;
    const ComponentMethod* method = nullptr;
    EventArgument argument;  // the constant, when the call receives no value
    int valueIndex = -1;     // which of the event's values the call receives; -1 for none
  };

  // Adds a call of the method registered under methodName for target's class. With no argument
  // a method taking a parameter gets the first of the event's values that fits it; otherwise the
  // argument must suit the method (an int serves a float). Refused (false, the reason in error)
  // as PersistentEvent::AddCall.
  bool AddCall(Component& target, std::string_view methodName, std::optional<EventArgument> argument,
               std::span<const EventArgumentKind> valueKinds, std::string& error);
  bool AddCall(Component& target, std::string_view methodName, std::optional<EventArgument> argument,
               EventArgumentKind valueKind, std::string& error) {
    return AddCall(target, methodName, std::move(argument), std::span(&valueKind, 1), error);
  }
  const std::vector<Call>& Calls() const { return calls_; }
  // Runs every call whose target still lives, each in its own exception boundary. values are the
  // event's values in the order of the kinds the calls were added with.
  void InvokeCalls(std::span<const EventArgument> values) const;
  void InvokeCalls(const EventArgument& value) const { InvokeCalls(std::span(&value, 1)); }
  void RemapReferences(const ReferenceRemap& remap);

  // Reads the array of calls of a template (see the top of this file).
  static bool Read(const Json::JToken& token, ValueEventCalls& out,
                   std::span<const EventArgumentKind> valueKinds, TemplateReadContext& context);
  static bool Read(const Json::JToken& token, ValueEventCalls& out, EventArgumentKind valueKind,
                   TemplateReadContext& context) {
    return Read(token, out, std::span(&valueKind, 1), context);
  }

 private:
  std::vector<Call> calls_;
};

template <typename T>
class ValueEvent {
 public:
  ValueEvent() = default;
  // The calls are copied; the listeners stay with the original.
  ValueEvent(const ValueEvent& other) : calls_(other.calls_) {}
  ValueEvent& operator=(const ValueEvent& other) {
    if (this != &other) calls_ = other.calls_;
    return *this;
  }

  // The kind of value a dynamic call receives; None for types no registered method takes.
  static constexpr EventArgumentKind kValueKind = EventValueKindOf<T>();

  bool AddCall(Component& target, std::string_view methodName, std::optional<EventArgument> argument,
               std::string& error) {
    return calls_.AddCall(target, methodName, std::move(argument), kValueKind, error);
  }
  const ValueEventCalls& Calls() const { return calls_; }
  ValueEventCalls& MutableCalls() { return calls_; }

  // Listeners run after the calls, in the order added. The answer removes the listener again.
  int AddListener(std::function<void(const T&)> listener) {
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(const T& value) const {
    calls_.InvokeCalls(EventValueArgument(value));
    // A snapshot: a listener may add or remove listeners of this very event.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (listener) SafeInvoke("value event listener", [&] { listener(value); });
    }
  }

  void RemapReferences(const ReferenceRemap& remap) { calls_.RemapReferences(remap); }

 private:
  ValueEventCalls calls_;
  std::vector<std::pair<int, std::function<void(const T&)>>> listeners_;
  int nextListenerId_ = 1;
};

template <typename T>
struct TemplateValue<ValueEvent<T>> {
  static bool Read(const Json::JToken& token, ValueEvent<T>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return ValueEventCalls::Read(token, out.MutableCalls(), ValueEvent<T>::kValueKind, context);
  }
  static void Remap(ValueEvent<T>& event, const ReferenceRemap& remap) { event.RemapReferences(remap); }
};

}  // namespace Engine
