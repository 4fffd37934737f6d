#pragma once
// BagItemInfo: how many of one item the player owns. Every change of the amount is saved and then
// announced (BagModule::ItemAmountChange); inside a BagModule::Batch both wait for the batch's
// end, so a compound change reaches the save file in one write.

#include <cstdint>
#include <functional>

#include "client/item_data.h"
#include "client/item_info.h"
#include "foundation/json/j_object.h"

namespace GameClient {

class BagModule;

class BagItemInfo : public ItemInfo {
 public:
  using ItemInfo::ItemInfo;

  // False, changing nothing, when delta is 0 or the amount would drop below 0; else the amount
  // becomes amount + delta, cut to the cap, and the answer is true (also when the cap left the
  // amount as it was). The sum is taken in 64 bits.
  bool ChangeAmount(int delta);
  // Below 0 becomes 0, above a positive MaxAmount becomes MaxAmount. An amount that changes is
  // saved (once the client is initialised) and then announced with (item id, old, new).
  void SetAmount(int amount);
  // When at least amount is owned, the row's OnUse; else onDone(false).
  void Use(int amount, const ItemData::UseArgs& args, std::function<void(bool)> onDone);
  // {"ID": id, "Amount": amount}.
  TavPlugin::Data::Json::JObjectPtr ToJson() const;

  // The row's id; 0 without a row.
  int ItemID() const;
  // The highest amount SetAmount keeps: MaxAmount when positive, else the int range.
  std::int64_t Cap() const;

 private:
  friend class BagModule;
  void SetClamped(std::int64_t amount);

  // The bag that holds this entry; an entry made outside a bag announces through the client's.
  BagModule* bag_ = nullptr;
};

}  // namespace GameClient
