#include "engine/ui/selectable_value_event.h"

#include <fmt/format.h>

#include <limits>

#include "engine/component_registry.h"

namespace Engine {
namespace {

EventArgumentKind KindOf(const EventArgument& argument) {
  return static_cast<EventArgumentKind>(argument.index());
}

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

// The argument in the form the method takes, or empty when it does not suit.
std::optional<EventArgument> Fit(const EventArgument& argument, EventArgumentKind wanted) {
  const EventArgumentKind given = KindOf(argument);
  if (given == wanted) return argument;
  if (given == EventArgumentKind::Int && wanted == EventArgumentKind::Float)
    return EventArgument(static_cast<float>(std::get<int>(argument)));
  return std::nullopt;
}

// The "arg" of a call into out (left empty when absent: a dynamic call); false on bad input.
bool ReadArgument(const Json::JToken& token, TemplateReadContext& context,
                  std::optional<EventArgument>& out) {
  out.reset();
  if (token.IsNone()) return true;
  if (token.IsBool()) {
    out.emplace(token.OptBool());
  } else if (token.IsString()) {
    out.emplace(token.OptString());
  } else if (token.IsNumber()) {
    const Json::JValueData value = token.AsValue();
    if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) {
      out.emplace(token.OptFloat());
    } else {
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

bool ValueEventCalls::AddCall(Component& target, std::string_view methodName,
                              std::optional<EventArgument> argument, EventArgumentKind valueKind,
                              std::string& error) {
  const ComponentClass* described = ComponentRegistry::Global().FindByType(typeid(target));
  if (described == nullptr) {
    error = fmt::format("{} is not a registered component class", TypeName(typeid(target)));
    return false;
  }
  const ComponentMethod* method = described->FindMethod(methodName);
  if (method == nullptr) {
    error = fmt::format("method '{}' is not registered for {}", methodName, described->Name());
    return false;
  }
  if (!argument && method->argument != EventArgumentKind::None) {
    // No constant: the method must take the value itself (an int value also serves a float).
    const bool takesValue = method->argument == valueKind || (valueKind == EventArgumentKind::Int &&
                                                              method->argument == EventArgumentKind::Float);
    if (!takesValue) {
      error = fmt::format("{}.{} takes {} but the event gives {} and the call has no \"arg\"",
                          described->Name(), method->name, KindName(method->argument), KindName(valueKind));
      return false;
    }
    calls_.push_back(Call{Handle<Component>(&target), method, EventArgument(), true});
    return true;
  }
  const EventArgument given = argument ? std::move(*argument) : EventArgument();
  std::optional<EventArgument> fitted = Fit(given, method->argument);
  if (!fitted) {
    error = fmt::format("{}.{} takes {}, the call gives {}", described->Name(), method->name,
                        KindName(method->argument), KindName(KindOf(given)));
    return false;
  }
  calls_.push_back(Call{Handle<Component>(&target), method, std::move(*fitted), false});
  return true;
}

void ValueEventCalls::InvokeCalls(const EventArgument& value) const {
  // A snapshot: a handler may change the calls of this very event.
  const std::vector<Call> calls = calls_;
  for (const Call& call : calls) {
    Component* target = call.target.Get();
    if (target == nullptr || call.method == nullptr) continue;
    EventArgument argument = call.argument;
    if (call.dynamic) {
      std::optional<EventArgument> fitted = Fit(value, call.method->argument);
      if (!fitted) continue;  // AddCall made sure it fits; a None value gives nothing to pass
      argument = std::move(*fitted);
    }
    SafeInvoke(fmt::format("{}.{} on '{}'", call.method->className, call.method->name, target->Name()),
               [&] { call.method->invoke(*target, argument); });
  }
}

void ValueEventCalls::RemapReferences(const ReferenceRemap& remap) {
  for (Call& call : calls_)
    remap.Apply(call.target);
}

bool ValueEventCalls::Read(const Json::JToken& token, ValueEventCalls& out, EventArgumentKind valueKind,
                           TemplateReadContext& context) {
  ValueEventCalls read;
  const bool isArray = TemplateValues::ReadArray(token, context, [&](const Json::JToken& call) {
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
    if (target->component == nullptr) {
      context.Error(
          fmt::format("the target of '{}' names the object '{}' but no component; add \"component\"",
                      method->AsString(), target->object->Name()));
      return;
    }
    std::optional<EventArgument> argument;
    if (!ReadArgument(*call["arg"], context, argument)) return;
    std::string error;
    if (!read.AddCall(*target->component, method->AsString(), std::move(argument), valueKind, error))
      context.Error(error + "; the call is skipped");
  });
  if (!isArray) return false;
  out = read;
  return true;
}

}  // namespace Engine
