#pragma once
// ItemModule: the item rows of the config table "Item", what each item is. It saves nothing. It
// starts before the bag and the wallpapers, whose entries look their rows up here. Every row is a
// plain ItemData: no item kind needs a class of its own.

#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/item_data.h"

namespace GameClient {

class ItemModule final : public BaseModule {
 public:
  // --- BaseModule ---
  // Reads every row of "Item" in table order and calls back at once. A row without an integer
  // ID and a second row of an id already read are left out with an error line; a missing table
  // leaves the module empty, also with an error line.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Rows (they live as long as the module) ---
  // The row, or null.
  ItemData* Find(int itemID) const;
  ItemData* operator[](int itemID) const { return Find(itemID); }
  // The first row of that type in table order, or null.
  ItemData* FindItemByType(ItemType type) const;
  // Every row of that type, in table order.
  std::vector<ItemData*> GetItems(ItemType type) const;
  // Every row, in table order.
  const std::vector<std::unique_ptr<ItemData>>& Items() const { return items_; }

 private:
  std::vector<std::unique_ptr<ItemData>> items_;
};

}  // namespace GameClient
