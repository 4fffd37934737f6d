#pragma once
// RewardItemInfo: an item a reward grants, in the shape of the reward lists a server sends. An
// origin item, when there is one, is what the player sees as got.

#include <memory>
#include <vector>

#include "client/item_info.h"
#include "foundation/json/j_array.h"

namespace GameClient {

class RewardItemInfo : public ItemInfo {
 public:
  using ItemInfo::ItemInfo;
  explicit RewardItemInfo(const ItemInfo& info) : ItemInfo(info) {}

  // The owned amount of the item (its bag entry made on demand); 0 without a row.
  int NowAmount() const;
  // OnUIGet(*this) on the origin's row when there is an origin, else on this row.
  void OnUIGet() const;

  // [[id, amount], ...] in list order (id 0 for an item without a row).
  static TavPlugin::Data::Json::JArrayPtr EncodeListParam(const std::vector<RewardItemInfo>& list);

  std::shared_ptr<ItemInfo> OriginItem;
};

}  // namespace GameClient
