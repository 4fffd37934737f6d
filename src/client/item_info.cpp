/*
 * Pairs an item row with an amount, looking the row up through the client's item module.
 */
#include "client/item_info.h"

#include "client/client.h"
#include "client/item_data.h"
#include "client/item_module.h"

namespace GameClient {

ItemData* ItemInfo::FindRow(int itemID) {
  const Client* client = Client::Ins();
  const ItemModule* items = client != nullptr ? client->Item() : nullptr;
  return items != nullptr ? items->Find(itemID) : nullptr;
}

// Amount reads Data, so Data must stay declared before Amount in the class.
ItemInfo::ItemInfo(int itemID) : Data(FindRow(itemID)), Amount(Data != nullptr ? Data->InitAmount : 0) {}

ItemInfo::ItemInfo(int itemID, int amount) : Data(FindRow(itemID)), Amount(amount) {}

}  // namespace GameClient
