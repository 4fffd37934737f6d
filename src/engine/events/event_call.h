#pragma once
// The machinery the data-driven events share (PersistentEvent in engine/templates/template_event.h,
// ValueEvent in engine/ui/selectable_value_event.h): binding a call to a registered method,
// running it inside its own exception boundary, and reading a template's array of calls
// [{"target": reference, "method": "Name", "arg": constant}].

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/templates/template_event.h"
#include "engine/templates/template_value.h"

namespace Engine {

namespace EventCalls {

// How an error message names a kind: "no argument", "an int", "a float", "a bool", "a string".
const char* KindName(EventArgumentKind kind);
EventArgumentKind KindOf(const EventArgument& argument);

// Whether a method taking wanted accepts a value of kind given: the same kind, or an int for a
// float.
bool Fits(EventArgumentKind given, EventArgumentKind wanted);
// The argument in the form a method taking wanted receives, or empty when it does not fit.
std::optional<EventArgument> Fit(const EventArgument& argument, EventArgumentKind wanted);

// The method registered under methodName for target's class; nullptr, the reason in error, for
// an unregistered class or method.
const ComponentMethod* FindMethod(const Component& target, std::string_view methodName, std::string& error);

// A call bound to a method: the method target's class registers under methodName and the
// argument fitted to it.
struct BoundCall {
  const ComponentMethod* method = nullptr;
  EventArgument argument;
};
// Binds a call for a list of calls; no value, the reason in error, for an unknown method or an
// argument of a kind it does not take.
std::optional<BoundCall> Bind(const Component& target, std::string_view methodName,
                              const EventArgument& argument, std::string& error);

// Runs the method on target, logged and swallowed should it throw, so one failing handler does
// not stop the calls after it.
void Invoke(Component& target, const ComponentMethod& method, const EventArgument& argument);

// Adds one call read from a template; false, the reason in error, when it cannot be bound.
// argument is empty when the call has no "arg".
using AddReadCall = std::function<bool(Component& target, const std::string& methodName,
                                       std::optional<EventArgument> argument, std::string& error)>;

// Reads an array of calls, giving each well-formed one to add. A malformed call, or one add
// refuses, is logged through the context and left out; false when the token is not an array.
bool Read(const Json::JToken& token, TemplateReadContext& context, const AddReadCall& add);
// The same for events whose calls carry more than target, method and argument: add also gets
// the call's whole object, to read its other keys.
using AddReadCallFrom =
    std::function<bool(Component& target, const std::string& methodName,
                       std::optional<EventArgument> argument, const Json::JToken& call, std::string& error)>;
bool Read(const Json::JToken& token, TemplateReadContext& context, const AddReadCallFrom& add);

}  // namespace EventCalls

}  // namespace Engine
