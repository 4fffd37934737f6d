/*
 * Answers how much of a reward the player owns, forwards its display to an item row, and encodes
 * reward lists as JSON pairs.
 */
#include "client/reward_item_info.h"

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "client/item_data.h"
#include "foundation/json/j_token.h"

namespace GameClient {

using TavPlugin::Data::Json::JArray;
using TavPlugin::Data::Json::MakeToken;

int RewardItemInfo::NowAmount() const {
  Client* client = Client::Ins();
  BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  if (bag == nullptr || Data == nullptr) return 0;
  // Goes by the row's id, not by this object's own Amount, which is what the reward grants.
  const BagItemInfo* info = bag->AcquireItemInfo(Data->ID);
  return info != nullptr ? info->Amount : 0;
}

void RewardItemInfo::OnUIGet() const {
  // An origin without a row does not fall back to this item's row; nothing is shown then.
  ItemData* data = OriginItem != nullptr ? OriginItem->Data : Data;
  if (data != nullptr) data->OnUIGet(*this);
}

TavPlugin::Data::Json::JArrayPtr RewardItemInfo::EncodeListParam(const std::vector<RewardItemInfo>& list) {
  auto encoded = MakeToken<JArray>();
  for (const RewardItemInfo& item : list) {
    auto pair = MakeToken<JArray>();
    // Id 0 keeps the pair in place, so positions in the encoded list still match the input.
    pair->Add(item.Data != nullptr ? item.Data->ID : 0);
    pair->Add(item.Amount);
    encoded->Add(pair);
  }
  return encoded;
}

}  // namespace GameClient
