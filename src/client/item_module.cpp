/*
 * Loads the item rows once and answers lookups by scanning them in table order, so the first match
 * wins.
 */
#include "client/item_module.h"

#include "engine/log.h"

namespace GameClient {

void ItemModule::Init(const JsonLiteDB& db, const JObjectPtr& /*json*/, std::function<void()> cb) {
  // Frees the old rows, so pointers handed out before a second Init become invalid.
  items_.clear();
  if (const auto* table = db["Item"]) {
    auto reader = table->GetReader();
    while (reader.Read()) {
      auto item = std::make_unique<ItemData>();
      if (!item->Read(reader)) continue;
      if (Find(item->ID) != nullptr) {
        Engine::Log::Error("[ItemModule] Item {} appears twice in \"Item\"; the first row is kept", item->ID);
        continue;
      }
      // Each row has its own allocation, so its address holds while the vector grows.
      items_.push_back(std::move(item));
    }
  } else {
    Engine::Log::Error("[ItemModule] The config tables hold no table \"Item\": nobody owns anything");
  }
  // Runs even when the table is absent, so startup goes on; cb must not be empty.
  cb();
}

ItemData* ItemModule::Find(int itemID) const {
  for (const auto& item : items_) {
    if (item->ID == itemID) return item.get();
  }
  return nullptr;
}

ItemData* ItemModule::FindItemByType(ItemType type) const {
  for (const auto& item : items_) {
    if (item->ItemType == type) return item.get();
  }
  return nullptr;
}

std::vector<ItemData*> ItemModule::GetItems(ItemType type) const {
  std::vector<ItemData*> found;
  for (const auto& item : items_) {
    if (item->ItemType == type) found.push_back(item.get());
  }
  return found;
}

}  // namespace GameClient
