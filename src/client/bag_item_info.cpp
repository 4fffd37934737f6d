/*
 * Keeps one amount between 0 and its cap: both ways of changing it end in SetClamped, which
 * reports a real change to BagModule for saving and announcing, while Use hands over to the item's
 * row.
 */
#include "client/bag_item_info.h"

#include <algorithm>
#include <limits>

#include "client/bag_module.h"
#include "foundation/json/j_token.h"

namespace GameClient {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

int BagItemInfo::ItemID() const {
  return Data != nullptr ? Data->ID : 0;
}

std::int64_t BagItemInfo::Cap() const {
  if (Data != nullptr && Data->MaxAmount > 0) return Data->MaxAmount;
  return std::numeric_limits<std::int32_t>::max();
}

bool BagItemInfo::ChangeAmount(int delta) {
  if (delta == 0) return false;
  const std::int64_t wanted = static_cast<std::int64_t>(Amount) + delta;
  if (wanted < 0) return false;
  SetClamped(wanted);
  return true;
}

void BagItemInfo::SetAmount(int amount) {
  SetClamped(amount);
}

void BagItemInfo::SetClamped(std::int64_t amount) {
  const int old = Amount;
  // With a cap of 10, adding 5 to 8 gives 13, kept as 10 and announced as 8 to 10; adding 5 again
  // changes nothing, so nothing is saved or announced.
  const int now = static_cast<int>(std::clamp<std::int64_t>(amount, 0, Cap()));
  if (now == old) return;
  Amount = now;
  BagModule::Announce(bag_, ItemID(), old, now);
}

void BagItemInfo::Use(int amount, const ItemData::UseArgs& args, std::function<void(bool)> onDone) {
  if (Data != nullptr && Amount >= amount) {
    Data->OnUse(amount, args, std::move(onDone));
  } else if (onDone) {
    onDone(false);
  }
}

TavPlugin::Data::Json::JObjectPtr BagItemInfo::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("ID", ItemID());
  json->Set("Amount", Amount);
  return json;
}

}  // namespace GameClient
