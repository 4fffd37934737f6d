#pragma once
// EventModule: the client's second module, which keeps the listeners of every ClientEvent by the
// event's id. It saves nothing and its Init calls back at once.
//
// A trigger runs the listeners that were registered when it began, in registration order: one
// registered during the trigger runs from the next trigger on, and one removed during the
// trigger still runs in this one (the trigger works on the list it looked up). Each listener
// runs behind its own exception boundary: one that throws is logged and the others still run.

#include <map>
#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/client_event.h"

namespace GameClient {

class EventModule final : public BaseModule {
 public:
  // --- BaseModule ---
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  // Drops every listener: they belong to the client's life.
  void Destroy() override { RemoveAll(); }
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Listeners ---
  // Adds the listener after the event's present ones; registering the same function twice makes
  // it run twice. Ids are unique for this module's life.
  ListenerId Register(const ClientEvent& event, EventListener listener);
  // Takes that registration out; an unknown id changes nothing.
  void Remove(const ClientEvent& event, ListenerId listener);
  // Every listener of the event; a later Register starts afresh.
  void RemoveAll(const ClientEvent& event);
  // Every listener of every event.
  void RemoveAll();
  // Nothing when the event has no listener.
  void Trigger(const ClientEvent& event, const EventArgs& args);

  // Listeners of the event now registered.
  std::size_t ListenerCount(const ClientEvent& event) const;

 private:
  struct Entry {
    ListenerId id;
    // Shared so that a trigger's copy of the list keeps a removed listener alive to its end.
    std::shared_ptr<const EventListener> listener;
  };

  std::map<int, std::vector<Entry>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace GameClient
