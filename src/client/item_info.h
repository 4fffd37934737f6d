#pragma once
// ItemInfo: an item with an amount. The row is the item module's own (it lives as long as the
// client); a row the item module does not know is null.

namespace GameClient {

class ItemData;

class ItemInfo {
 public:
  ItemInfo(ItemData* data, int amount) : Data(data), Amount(amount) {}
  // The client's row for itemID and its InitAmount; a null row and 0 when unknown.
  explicit ItemInfo(int itemID);
  // The client's row for itemID (null when unknown) and the amount as given.
  ItemInfo(int itemID, int amount);
  ItemInfo(const ItemInfo&) = default;
  ItemInfo& operator=(const ItemInfo&) = default;
  virtual ~ItemInfo() = default;

  // The row of the client's item module for itemID, or null.
  static ItemData* FindRow(int itemID);

  ItemData* Data = nullptr;
  int Amount = 0;
};

}  // namespace GameClient
