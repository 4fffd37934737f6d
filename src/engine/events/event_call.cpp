/*
 * Turns the event calls written in templates into method calls on components. Read checks each
 * JSON entry, resolves its target and passes target, method name and optional argument to the
 * caller's add function. Bind finds the registered method by name and converts the argument to the
 * kind it takes, and Invoke runs such a method. Faults in the JSON go to the read context, while
 * lookup and binding faults come back as text that the caller can report.
 */
#include "engine/events/event_call.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "engine/object/component_registry.h"
#include "engine/safe_invoke.h"

namespace Engine::EventCalls {

namespace {

// The "arg" of a call into out (left empty when absent); false on bad input.
bool ReadArgument(const Json::JToken& token, TemplateReadContext& context,
                  std::optional<EventArgument>& out) {
  // Clears any earlier value, so an absent "arg" leaves out empty and still counts as success.
  out.reset();
  if (token.IsNone()) return true;
  if (token.IsBool()) {
    out.emplace(token.OptBool());
  } else if (token.IsString()) {
    out.emplace(token.OptString());
  } else if (token.IsNumber()) {
    const Json::JValueData value = token.AsValue();
    // The way the parser holds the number decides the kind: float or double becomes a float
    // argument, other numbers must fit an int.
    if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) {
      out.emplace(token.OptFloat());
    } else {
      // Read into a wider type and checked against the range of int before the cast, so 3000000000
      // is refused instead of wrapping.
      long long integer = 0;
      if (!TemplateValues::ReadInteger(token, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max(), integer, context))
        return false;
      out.emplace(static_cast<int>(integer));
    }
  } else {
    context.Error("an event argument must be an int, a float, a bool or a string");
    return false;
  }
  return true;
}

}  // namespace

// The article is part of each phrase, because Bind puts it straight into a sentence: "takes an
// int, the call gives a string".
const char* KindName(EventArgumentKind kind) {
  switch (kind) {
    case EventArgumentKind::None:
      return "no argument";
    case EventArgumentKind::Int:
      return "an int";
    case EventArgumentKind::Float:
      return "a float";
    case EventArgumentKind::Bool:
      return "a bool";
    case EventArgumentKind::String:
      return "a string";
  }
  return "?";
}

// The variant's index is used as the kind, so the enumerators must stay in the same order as the
// alternatives of EventArgument.
EventArgumentKind KindOf(const EventArgument& argument) {
  return static_cast<EventArgumentKind>(argument.index());
}

// Int to float is the only conversion allowed; a float is not cut down to an int, and a bool does
// not pass for a number.
bool Fits(EventArgumentKind given, EventArgumentKind wanted) {
  return given == wanted || (given == EventArgumentKind::Int && wanted == EventArgumentKind::Float);
}

std::optional<EventArgument> Fit(const EventArgument& argument, EventArgumentKind wanted) {
  const EventArgumentKind given = KindOf(argument);
  if (given == wanted) return argument;
  // The kinds differ here, so Fits holds only for an int given to a float, and std::get<int>
  // cannot throw. An int 3 becomes 3.0f; beyond 2^24 neighbouring ints may round to the same
  // float.
  if (Fits(given, wanted)) return EventArgument(static_cast<float>(std::get<int>(argument)));
  return std::nullopt;
}

const ComponentMethod* FindMethod(const Component& target, std::string_view methodName, std::string& error) {
  // typeid on the reference gives the object's actual class, so the lookup uses the derived
  // component and not Component.
  const ComponentClass* described = ComponentRegistry::Global().FindByType(typeid(target));
  if (described == nullptr) {
    error = fmt::format("{} is not a registered component class", TypeName(typeid(target)));
    return nullptr;
  }
  const ComponentMethod* method = described->FindMethod(methodName);
  if (method == nullptr) {
    error = fmt::format("method '{}' is not registered for {}", methodName, described->Name());
    return nullptr;
  }
  return method;
}

std::optional<BoundCall> Bind(const Component& target, std::string_view methodName,
                              const EventArgument& argument, std::string& error) {
  const ComponentMethod* method = FindMethod(target, methodName, error);
  if (method == nullptr) return std::nullopt;
  std::optional<EventArgument> fitted = Fit(argument, method->argument);
  if (!fitted) {
    error = fmt::format("{}.{} takes {}, the call gives {}", method->className, method->name,
                        KindName(method->argument), KindName(KindOf(argument)));
    return std::nullopt;
  }
  // Keeps a pointer to the registered method and the argument already converted, as Invoke itself
  // does not check kinds.
  return BoundCall{method, std::move(*fitted)};
}

void Invoke(Component& target, const ComponentMethod& method, const EventArgument& argument) {
  SafeInvoke(fmt::format("{}.{} on '{}'", method.className, method.name, target.Name()),
             [&] { method.invoke(target, argument); });
}

bool Read(const Json::JToken& token, TemplateReadContext& context, const AddReadCall& add) {
  // Forwards to the other overload with an adapter that drops the call's JSON token, which this
  // form of add does not take.
  return Read(
      token, context,
      AddReadCallFrom([&](Component& target, const std::string& methodName,
                          std::optional<EventArgument> argument, const Json::JToken&, std::string& error) {
        return add(target, methodName, std::move(argument), error);
      }));
}

bool Read(const Json::JToken& token, TemplateReadContext& context, const AddReadCallFrom& add) {
  // Each return inside the callback ends only the entry at hand, after which the next one can be
  // read.
  return TemplateValues::ReadArray(token, context, [&](const Json::JToken& call) {
    if (!call.IsObject()) {
      context.Error("an event call must be an object {\"target\", \"method\", \"arg\"}");
      return;
    }
    const Json::JTokenPtr method = call["method"];
    if (!method->IsString()) {
      context.Error("an event call needs a \"method\" name");
      return;
    }
    const std::optional<ReferenceTarget> target = context.Resolve(*call["target"]);
    if (!target) return;
    // Methods belong to components, so a target that names just an object is not enough, even
    // though it was resolved.
    if (target->component == nullptr) {
      context.Error(
          fmt::format("the target of '{}' names the object '{}' but no component; add \"component\"",
                      method->AsString(), target->object->Name()));
      return;
    }
    std::optional<EventArgument> argument;
    if (!ReadArgument(*call["arg"], context, argument)) return;
    std::string error;
    if (!add(*target->component, method->AsString(), std::move(argument), call, error))
      context.Error(error + "; the call is skipped");
  });
}

}  // namespace Engine::EventCalls
