/*
 * Holds and runs events made of two parts: calls to registered component methods, which templates
 * can describe, and listeners added by code. A call is checked once, when AddCall looks up the
 * method and fits the argument to it, so Invoke can run it without converting anything. ReadEvent
 * builds such calls from JSON and goes through the same AddCall. Copying and remapping deal with
 * the calls alone, as listeners stay with the event they were added to.
 */
#include "engine/template_event.h"

#include <fmt/format.h>

#include "engine/component_registry.h"
#include "engine/safe_invoke.h"

namespace Engine {

namespace {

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
  // Reached only by a value outside the enumerators.
  return "?";
}

// Casts the variant's index, so EventArgument's alternatives and the enumerators must stay in the
// same order; reordering one alone would misname every kind.
EventArgumentKind KindOf(const EventArgument& argument) {
  return static_cast<EventArgumentKind>(argument.index());
}

// The argument in the form the method takes, or empty when it does not suit.
std::optional<EventArgument> Fit(const EventArgument& argument, EventArgumentKind wanted) {
  const EventArgumentKind given = KindOf(argument);
  if (given == wanted) return argument;
  // The one conversion allowed: an int 3 given to a float method becomes 3.0f. A float for an int
  // method is refused, and so is an argument for a method that takes none.
  if (given == EventArgumentKind::Int && wanted == EventArgumentKind::Float)
    return EventArgument(static_cast<float>(std::get<int>(argument)));
  return std::nullopt;
}

}  // namespace

// Takes over the calls only. This event's own listeners stay, and the ids handed out for them
// remain valid.
PersistentEvent& PersistentEvent::operator=(const PersistentEvent& other) {
  if (this != &other) calls_ = other.calls_;
  return *this;
}

bool PersistentEvent::AddCall(Component& target, std::string_view methodName, EventArgument argument,
                              std::string& error) {
  // Looks up the dynamic type, so a reference to the base Component still finds the methods of the
  // actual class.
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
  std::optional<EventArgument> fitted = Fit(argument, method->argument);
  if (!fitted) {
    error = fmt::format("{}.{} takes {}, the call gives {}", described->Name(), method->name,
                        KindName(method->argument), KindName(KindOf(argument)));
    return false;
  }
  // Stores the fitted argument, already in the kind the method takes, and a handle, so a target
  // destroyed later is noticed by Invoke.
  calls_.push_back(PersistentCall{Handle<Component>(&target), method, std::move(*fitted)});
  return true;
}

int PersistentEvent::AddListener(std::function<void()> listener) {
  // Ids only count up, so a removed listener's id is not given to a later one.
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

// An unknown id changes nothing.
void PersistentEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void PersistentEvent::Invoke() const {
  // Snapshots: a handler may add or remove calls and listeners of this very event.
  const std::vector<PersistentCall> calls = calls_;
  for (const PersistentCall& call : calls) {
    Component* target = call.target.Get();
    // The handle is read just before each call, so a target that an earlier call destroyed is
    // skipped too.
    if (target == nullptr || call.method == nullptr) continue;
    SafeInvoke(fmt::format("{}.{} on '{}'", call.method->className, call.method->name, target->Name()),
               [&] { call.method->invoke(*target, call.argument); });
  }
  // Taken after the calls have run: a listener added by a call runs in this same round, one added
  // by another listener waits for the next. A listener removed by an earlier one still runs this
  // time.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) {
    if (listener) SafeInvoke("event listener", listener);
  }
}

void PersistentEvent::RemapReferences(const ReferenceRemap& remap) {
  for (PersistentCall& call : calls_)
    remap.Apply(call.target);
}

namespace TemplateValues {

namespace {

std::optional<EventArgument> ReadArgument(const Json::JToken& token, TemplateReadContext& context) {
  // An absent "arg" is no argument, not an error.
  if (token.IsNone()) return EventArgument();
  if (token.IsBool()) return EventArgument(token.OptBool());
  if (token.IsString()) return EventArgument(token.OptString());
  if (token.IsNumber()) {
    // The stored type decides, not the value: a number held as a float or double becomes a float
    // even when it is whole.
    const Json::JValueData value = token.AsValue();
    if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value))
      return EventArgument(token.OptFloat());
    long long integer = 0;
    // Values outside the range of int are refused rather than cut off by the cast below.
    if (!ReadInteger(token, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), integer,
                     context))
      return std::nullopt;
    return EventArgument(static_cast<int>(integer));
  }
  context.Error("an event argument must be an int, a float, a bool or a string");
  return std::nullopt;
}

}  // namespace

// Collects into a local event. A faulty call is left out and the good ones around it are kept;
// only a token that is not an array returns false, with out untouched.
bool ReadEvent(const Json::JToken& token, PersistentEvent& out, TemplateReadContext& context) {
  PersistentEvent event;
  const bool isArray = ReadArray(token, context, [&](const Json::JToken& call) {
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
    // A reference may resolve to an object alone, but a method needs a component to run on.
    Component* component = target->component;
    if (component == nullptr) {
      context.Error(
          fmt::format("the target of '{}' names the object '{}' but no component; add \"component\"",
                      method->AsString(), target->object->Name()));
      return;
    }
    const std::optional<EventArgument> argument = ReadArgument(*call["arg"], context);
    if (!argument) return;
    std::string error;
    if (!event.AddCall(*component, method->AsString(), *argument, error))
      context.Error(error + "; the call is skipped");
  });
  if (!isArray) return false;
  // Copy assignment, so out gets the new calls and keeps the listeners that code added to it.
  out = event;
  return true;
}

}  // namespace TemplateValues

}  // namespace Engine
