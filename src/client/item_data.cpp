/*
 * Turns a table row into an item description and passes questions about the owned amount on to the
 * player's bag. The amount is not kept here: each helper looks the bag up through the client on
 * every call, then finds or makes the entry by ID. Without a client or a bag, reads give null or 0
 * and changes have no effect.
 */
#include "client/item_data.h"

#include "client/bag_item_info.h"
#include "client/bag_module.h"
#include "client/client.h"
#include "engine/log.h"
#include "foundation/json/j_token.h"

namespace GameClient {

namespace {

BagModule* ClientBag() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Bag() : nullptr;
}

}  // namespace

// The ID is checked before any field is written, so a failed read leaves the item as it was. An
// unknown ItemType is only a warning; the row stays usable.
bool ItemData::Read(const TavPlugin::Data::JsonLiteDB::TableReader& row) {
  const auto id = row["ID"]->GetInt();
  if (!id) {
    Engine::Log::Error("[ItemModule] Item row {} has no integer ID: {}", row.Index(), row.ToString());
    return false;
  }
  ID = *id;
  ItemType = static_cast<GameClient::ItemType>(row["ItemType"]->OptInt());
  if (ItemTypeName(ItemType).empty()) {
    Engine::Log::Warning("[ItemModule] Item {} has no known ItemType: {}", ID, row.ToString());
  }
  InitAmount = row["InitAmount"]->OptInt();
  MaxAmount = row["MaxAmount"]->OptInt();
  ItemParam = row["ItemParam"]->OptFloat();
  Icon.AtlasName = row["AtlasName"]->GetString().value_or("");
  Icon.SpriteName = row["SpriteName"]->GetString().value_or("");
  return true;
}

void ItemData::OnUse(int /*amount*/, const UseArgs& /*args*/, std::function<void(bool)> onDone) {
  if (onDone) onDone(false);
}

// The amount replaces the owned one instead of adding to it: [7, 20] leaves 20 of item 7, subject
// to what the bag entry allows.
void ItemData::Sync(const TavPlugin::Data::Json::JArray& element, std::vector<RewardItemInfo>& /*items*/) {
  const auto amount = element.Count() > 1 ? element[1]->GetInt() : std::nullopt;
  if (!amount) {
    Engine::Log::Error("[BagModule] the reward {} of item {} has no integer amount", element.ToString(), ID);
    return;
  }
  SetAmount(*amount);
}

void ItemData::OnUIGet(const RewardItemInfo& /*info*/) {}

BagItemInfo* ItemData::MyInfo() const {
  BagModule* bag = ClientBag();
  return bag != nullptr ? bag->Find(ID) : nullptr;
}

int ItemData::NowAmount() const {
  const BagItemInfo* info = MyInfo();
  return info != nullptr ? info->Amount : 0;
}

bool ItemData::ChangeAmount(int delta) {
  BagModule* bag = ClientBag();
  BagItemInfo* info = bag != nullptr ? bag->AcquireItemInfo(ID) : nullptr;
  return info != nullptr && info->ChangeAmount(delta);
}

void ItemData::SetAmount(int amount) {
  BagModule* bag = ClientBag();
  if (bag == nullptr) return;
  // Checked before AcquireItemInfo, which would make an entry just to hold nothing.
  if (bag->Find(ID) == nullptr && amount < 1) return;
  if (BagItemInfo* info = bag->AcquireItemInfo(ID)) info->SetAmount(amount);
}

}  // namespace GameClient
