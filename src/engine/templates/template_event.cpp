/*
 * Keeps the data-driven calls and the code listeners of an event and fires them. AddCall and
 * ReadEvent both go through EventCalls, so a call from code and one from a template are bound by
 * the same rules. Invoke runs calls_ first and listeners_ after; copying and remapping touch the
 * calls alone.
 */
#include "engine/templates/template_event.h"

#include <fmt/format.h>

#include "engine/events/event_call.h"
#include "engine/object/component_registry.h"
#include "engine/safe_invoke.h"

namespace Engine {

// The listeners and the id counter of the assigned-to event stay, so ids it has handed out still
// remove the right listener.
PersistentEvent& PersistentEvent::operator=(const PersistentEvent& other) {
  if (this != &other) calls_ = other.calls_;
  return *this;
}

bool PersistentEvent::AddCall(Component& target, std::string_view methodName, EventArgument argument,
                              std::string& error) {
  std::optional<EventCalls::BoundCall> bound = EventCalls::Bind(target, methodName, argument, error);
  if (!bound) return false;
  calls_.push_back(PersistentCall{Handle<Component>(&target), bound->method, std::move(bound->argument)});
  return true;
}

int PersistentEvent::AddListener(std::function<void()> listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void PersistentEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void PersistentEvent::Invoke() const {
  // Snapshots: a handler may add or remove calls and listeners of this very event.
  const std::vector<PersistentCall> calls = calls_;
  for (const PersistentCall& call : calls) {
    Component* target = call.target.Get();
    if (target == nullptr || call.method == nullptr) continue;
    EventCalls::Invoke(*target, *call.method, call.argument);
  }
  // Taken after the calls have run, so a listener that a call adds runs in this Invoke, while one
  // added by a listener waits for the next.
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

// Collects into a local event, so out keeps its old calls when the token is no array.
bool ReadEvent(const Json::JToken& token, PersistentEvent& out, TemplateReadContext& context) {
  PersistentEvent event;
  const bool isArray = EventCalls::Read(
      token, context,
      [&](Component& target, const std::string& methodName, std::optional<EventArgument> argument,
          std::string& error) {
        // A call without "arg" passes none.
        return event.AddCall(target, methodName, argument ? std::move(*argument) : EventArgument(), error);
      });
  if (!isArray) return false;
  out = event;
  return true;
}

}  // namespace TemplateValues

}  // namespace Engine
