#pragma once
// ItemData: one row of the config table "Item", what an item is (coins, a prop, a wallpaper).
// How many the player owns lives in the bag (BagModule); the helpers here reach it through the
// client (Client::Ins()->Bag()) and do nothing without one.

#include <any>
#include <functional>
#include <vector>

#include "client/item_types.h"
#include "foundation/json/j_array.h"
#include "foundation/tables/table_reader.h"

namespace GameClient {

class BagItemInfo;
class RewardItemInfo;

class ItemData {
 public:
  using UseArgs = std::vector<std::any>;

  ItemData() = default;
  virtual ~ItemData() = default;
  ItemData(const ItemData&) = default;
  ItemData& operator=(const ItemData&) = default;

  // Fills the fields from the reader's row: "ID" (required), "ItemType", "InitAmount",
  // "MaxAmount", "ItemParam", "AtlasName", "SpriteName". False, logged, without an integer "ID".
  bool Read(const TavPlugin::Data::JsonLiteDB::TableReader& row);

  int ID = 0;
  SpriteData Icon;
  // Qualified: a member may not change what the type's name means inside the class.
  GameClient::ItemType ItemType = GameClient::ItemType::Gold;
  // The amount a bag entry starts with when it is made on demand.
  int InitAmount = 0;
  // The cap of the owned amount; 0 or less: no cap.
  int MaxAmount = 0;
  float ItemParam = 0;

  // --- What a specialised item may do differently ---
  // Plain items cannot be used: onDone(false) when given.
  virtual void OnUse(int amount, const UseArgs& args, std::function<void(bool)> onDone);
  // A reward element [itemID, amount, ...] from a server: the owned amount becomes element[1].
  virtual void Sync(const TavPlugin::Data::Json::JArray& element, std::vector<RewardItemInfo>& items);
  virtual void OnUIGet(const RewardItemInfo& info);

  // --- The bag's view of this item ---
  // The bag entry, or null.
  BagItemInfo* MyInfo() const;
  // The owned amount; 0 without a bag entry.
  int NowAmount() const;
  // Makes the bag entry when missing, then BagItemInfo::ChangeAmount.
  bool ChangeAmount(int delta);
  // Without a bag entry an amount below 1 changes nothing; else the entry is made and set.
  void SetAmount(int amount);
};

}  // namespace GameClient
