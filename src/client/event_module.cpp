/*
 * Keeps an ordered list of callbacks per event id and calls them with the arguments of a trigger.
 * Registration hands out an id with which one callback can be removed, and a trigger works on its
 * own copy of the list.
 */
#include "client/event_module.h"

#include <algorithm>
#include <string>

#include "engine/safe_invoke.h"

namespace GameClient {

void EventModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  cb();
}

ListenerId EventModule::Register(const ClientEvent& event, EventListener listener) {
  // One counter serves all events, so an id removes nothing when it is passed with another event.
  const ListenerId id = nextListenerId_++;
  listeners_[event.ID()].push_back(Entry{id, std::make_shared<const EventListener>(std::move(listener))});
  return id;
}

void EventModule::Remove(const ClientEvent& event, ListenerId listener) {
  const auto found = listeners_.find(event.ID());
  if (found == listeners_.end()) return;
  // May leave an empty list behind, which Trigger and ListenerCount treat like a missing one.
  std::erase_if(found->second, [listener](const Entry& entry) { return entry.id == listener; });
}

void EventModule::RemoveAll(const ClientEvent& event) {
  listeners_.erase(event.ID());
}

void EventModule::RemoveAll() {
  listeners_.clear();
}

void EventModule::Trigger(const ClientEvent& event, const EventArgs& args) {
  const auto found = listeners_.find(event.ID());
  if (found == listeners_.end() || found->second.empty()) return;
  // A copy: listeners may register and remove while this trigger runs.
  const std::vector<Entry> running = found->second;
  const std::string context = "listener of client event " + std::to_string(event.ID());
  for (const Entry& entry : running) {
    // An empty std::function is skipped, because calling it would throw.
    if (*entry.listener) Engine::SafeInvoke(context, [&] { (*entry.listener)(event, args); });
  }
}

std::size_t EventModule::ListenerCount(const ClientEvent& event) const {
  const auto found = listeners_.find(event.ID());
  return found == listeners_.end() ? 0 : found->second.size();
}

}  // namespace GameClient
