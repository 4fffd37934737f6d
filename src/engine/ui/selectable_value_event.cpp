/*
 * Binds component methods to a value event and runs them. AddCall decides at binding time whether
 * a call gets a stored constant or one of the event's values, and keeps that choice as valueIndex.
 * InvokeCalls later follows the index, so values must arrive in the order of the kinds given to
 * AddCall. Read puts template calls through the same checks.
 */
#include "engine/ui/selectable_value_event.h"

#include <fmt/format.h>

#include <utility>

#include "engine/events/event_call.h"
#include "engine/object/component_registry.h"

namespace Engine {

bool ValueEventCalls::AddCall(Component& target, std::string_view methodName,
                              std::optional<EventArgument> argument,
                              std::span<const EventArgumentKind> valueKinds, std::string& error) {
  const ComponentMethod* method = EventCalls::FindMethod(target, methodName, error);
  if (method == nullptr) return false;
  if (!argument && method->argument != EventArgumentKind::None) {
    // No constant: the method must take one of the values itself.
    for (std::size_t i = 0; i < valueKinds.size(); ++i) {
      if (EventCalls::Fits(valueKinds[i], method->argument)) {
        // The first fitting kind wins, so a method that two values would suit gets the earlier
        // one. The index is stored in place of a value, which is known only when the event is
        // raised.
        calls_.push_back(Call{Handle<Component>(&target), method, EventArgument(), static_cast<int>(i)});
        return true;
      }
    }
    std::string given;
    for (std::size_t i = 0; i < valueKinds.size(); ++i)
      given += fmt::format("{}{}", i == 0 ? "" : " and ", EventCalls::KindName(valueKinds[i]));
    error = fmt::format("{}.{} takes {} but the event gives {} and the call has no \"arg\"",
                        method->className, method->name, EventCalls::KindName(method->argument), given);
    return false;
  }
  // Reached with a constant, or with no argument for a method that takes none; the empty
  // EventArgument then means nothing to pass.
  const EventArgument given = argument ? std::move(*argument) : EventArgument();
  std::optional<EventArgument> fitted = EventCalls::Fit(given, method->argument);
  if (!fitted) {
    error =
        fmt::format("{}.{} takes {}, the call gives {}", method->className, method->name,
                    EventCalls::KindName(method->argument), EventCalls::KindName(EventCalls::KindOf(given)));
    return false;
  }
  calls_.push_back(Call{Handle<Component>(&target), method, std::move(*fitted), -1});
  return true;
}

void ValueEventCalls::InvokeCalls(std::span<const EventArgument> values) const {
  // A snapshot: a handler may change the calls of this very event.
  const std::vector<Call> calls = calls_;
  for (const Call& call : calls) {
    // Resolved anew for each call, since an earlier handler in this loop may have destroyed the
    // target.
    Component* target = call.target.Get();
    if (target == nullptr || call.method == nullptr) continue;
    EventArgument argument = call.argument;
    if (call.valueIndex >= 0) {
      // Too few values for the stored index skips this call alone; the loop goes on with the next.
      if (static_cast<std::size_t>(call.valueIndex) >= values.size()) continue;
      std::optional<EventArgument> fitted =
          EventCalls::Fit(values[static_cast<std::size_t>(call.valueIndex)], call.method->argument);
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

bool ValueEventCalls::Read(const Json::JToken& token, ValueEventCalls& out,
                           std::span<const EventArgumentKind> valueKinds, TemplateReadContext& context) {
  // Collected apart from out, so a token that is not an array leaves the old calls untouched,
  // while a successful read replaces them instead of appending.
  ValueEventCalls read;
  const bool isArray =
      EventCalls::Read(token, context,
                       [&](Component& target, const std::string& methodName,
                           std::optional<EventArgument> argument, std::string& error) {
                         return read.AddCall(target, methodName, std::move(argument), valueKinds, error);
                       });
  if (!isArray) return false;
  out = read;
  return true;
}

}  // namespace Engine
