/*
 * Gives each event its id and forwards its calls to the current client's event module. The module
 * is looked up anew on every call, so an event keeps no pointer to a client that may be gone.
 */
#include "client/client_event.h"

#include <atomic>

#include "client/client.h"
#include "client/event_module.h"

namespace GameClient {

namespace {

// Atomic, so events made on different threads still get distinct ids.
std::atomic<int> lastEventId{0};

// Null without a client, and also while the client's Init has not yet made the module.
EventModule* CurrentEventModule() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Event() : nullptr;
}

}  // namespace

ClientEvent::ClientEvent() : id_(++lastEventId) {}

ListenerId ClientEvent::Register(EventListener listener) const {
  EventModule* events = CurrentEventModule();
  return events != nullptr ? events->Register(*this, std::move(listener)) : 0;
}

void ClientEvent::Remove(ListenerId listener) const {
  if (EventModule* events = CurrentEventModule()) events->Remove(*this, listener);
}

void ClientEvent::RemoveAll() const {
  if (EventModule* events = CurrentEventModule()) events->RemoveAll(*this);
}

void ClientEvent::Trigger(const EventArgs& args) const {
  if (EventModule* events = CurrentEventModule()) events->Trigger(*this, args);
}

}  // namespace GameClient
