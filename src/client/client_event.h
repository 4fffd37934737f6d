#pragma once
// ClientEvent: one event of the client's in-process event bus. Each event is a static of the
// class that owns it (GameModule::GameReset(), BagModule::ItemAmountChange() ...); listeners are
// kept by the client's EventModule, so an event registers, removes and triggers only while a
// client with its event module exists (otherwise each call does nothing).
//
//   const auto id = BagModule::ItemAmountChange().Register(
//       [](const ClientEvent&, const EventArgs& args) { ... std::any_cast<int>(args[0]) ... });
//   BagModule::ItemAmountChange().Trigger({itemId, oldAmount, newAmount});
//   BagModule::ItemAmountChange().Remove(id);
//
// There is no queue: Trigger calls the listeners at once, on the caller's stack.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace GameClient {

class ClientEvent;

// The arguments of one trigger, in the order the event documents them.
using EventArgs = std::vector<std::any>;
using EventListener = std::function<void(const ClientEvent& event, const EventArgs& args)>;
// Names one registration; 0 names none (what Register answers without a client).
using ListenerId = std::uint64_t;

class ClientEvent {
 public:
  // Takes the next process-wide id: 1, 2, 3 ... in the order events are made.
  ClientEvent();
  ClientEvent(const ClientEvent&) = delete;
  ClientEvent& operator=(const ClientEvent&) = delete;

  int ID() const { return id_; }

  // Each forwards to the event module of Client::Ins(); without one it does nothing.
  ListenerId Register(EventListener listener) const;
  void Remove(ListenerId listener) const;
  void RemoveAll() const;
  void Trigger(const EventArgs& args = {}) const;

 private:
  int id_;
};

}  // namespace GameClient
