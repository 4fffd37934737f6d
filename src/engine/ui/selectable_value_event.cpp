#include "engine/ui/selectable_value_event.h"

#include <fmt/format.h>

#include <utility>

#include "engine/events/event_call.h"
#include "engine/object/component_registry.h"

namespace Engine {

bool ValueEventCalls::AddCall(Component& target, std::string_view methodName,
                              std::optional<EventArgument> argument, EventArgumentKind valueKind,
                              std::string& error) {
  const ComponentMethod* method = EventCalls::FindMethod(target, methodName, error);
  if (method == nullptr) return false;
  if (!argument && method->argument != EventArgumentKind::None) {
    // No constant: the method must take the value itself.
    if (!EventCalls::Fits(valueKind, method->argument)) {
      error =
          fmt::format("{}.{} takes {} but the event gives {} and the call has no \"arg\"", method->className,
                      method->name, EventCalls::KindName(method->argument), EventCalls::KindName(valueKind));
      return false;
    }
    calls_.push_back(Call{Handle<Component>(&target), method, EventArgument(), true});
    return true;
  }
  const EventArgument given = argument ? std::move(*argument) : EventArgument();
  std::optional<EventArgument> fitted = EventCalls::Fit(given, method->argument);
  if (!fitted) {
    error =
        fmt::format("{}.{} takes {}, the call gives {}", method->className, method->name,
                    EventCalls::KindName(method->argument), EventCalls::KindName(EventCalls::KindOf(given)));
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
      std::optional<EventArgument> fitted = EventCalls::Fit(value, call.method->argument);
      if (!fitted) continue;  // AddCall made sure it fits; a None value gives nothing to pass
      argument = std::move(*fitted);
    }
    EventCalls::Invoke(*target, *call.method, argument);
  }
}

void ValueEventCalls::RemapReferences(const ReferenceRemap& remap) {
  for (Call& call : calls_)
    remap.Apply(call.target);
}

bool ValueEventCalls::Read(const Json::JToken& token, ValueEventCalls& out, EventArgumentKind valueKind,
                           TemplateReadContext& context) {
  ValueEventCalls read;
  const bool isArray =
      EventCalls::Read(token, context,
                       [&](Component& target, const std::string& methodName,
                           std::optional<EventArgument> argument, std::string& error) {
                         return read.AddCall(target, methodName, std::move(argument), valueKind, error);
                       });
  if (!isArray) return false;
  out = read;
  return true;
}

}  // namespace Engine
