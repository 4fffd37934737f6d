#include "engine/object/engine_object.h"

#include <cstdlib>
#include <vector>

namespace Engine {
namespace detail {

namespace {

struct SlotStorage {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;  // LIFO, so a freed slot is the next one handed out
};

SlotStorage& Storage() {
  // Never freed: objects destroyed during static destruction must still find the table.
  static auto* storage = new SlotStorage();
  return *storage;
}

void Publish(SlotStorage& storage) {
  auto& table = HandleTable::Instance();
  table.generations = storage.generations.data();
  table.size = static_cast<std::uint32_t>(storage.generations.size());
}

}  // namespace

HandleTable& HandleTable::Instance() {
  static auto* table = new HandleTable();
  return *table;
}

HandleSlot AcquireHandleSlot() {
  SlotStorage& storage = Storage();
  HandleSlot slot;
  if (!storage.freeSlots.empty()) {
    slot.index = storage.freeSlots.back();
    storage.freeSlots.pop_back();
  } else {
    slot.index = static_cast<std::uint32_t>(storage.generations.size());
    storage.generations.push_back(1);
    Publish(storage);
  }
  slot.generation = storage.generations[slot.index];
  return slot;
}

void ReleaseHandleSlot(HandleSlot& slot) {
  if (slot.generation == 0) return;
  SlotStorage& storage = Storage();
  std::uint32_t& generation = storage.generations[slot.index];
  ++generation;
  if (generation == 0) generation = 1;  // 0 means null; skip it on wrap-around
  storage.freeSlots.push_back(slot.index);
  slot.generation = 0;
}

}  // namespace detail

EngineObject::EngineObject() : slot_(detail::AcquireHandleSlot()) {}

EngineObject::EngineObject(const EngineObject& /*other*/) : slot_(detail::AcquireHandleSlot()) {}

EngineObject::~EngineObject() {
  detail::ReleaseHandleSlot(slot_);
}

}  // namespace Engine
