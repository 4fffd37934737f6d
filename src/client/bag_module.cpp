/*
 * Holds the owned amounts and carries changes from memory to the save file and then to the
 * listeners. An entry reports its change to Announce, which queues it under a Batch; when the
 * outermost batch ends, EndBatch saves once and fires the queued events. At start-up Init reads
 * the saved entries and then the legacy counters, and Ready, which must come after it, saves what
 * the counters brought before it zeroes them. Init looks up the item module's rows, so those must
 * be loaded before it.
 */
#include "client/bag_module.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "client/client.h"
#include "client/client_ui.h"
#include "client/item_module.h"
#include "client/reward_item_info.h"
#include "engine/log.h"
#include "foundation/json/j_token.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"

namespace GameClient {

using TavPlugin::PlayerPrefsAES;
using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

namespace {

struct LegacyCounter {
  std::string_view key;
  int whenAbsent;
  ItemType type;
};

// What older versions kept in preferences before the bag existed.
constexpr std::array<LegacyCounter, 4> kLegacyCounters = {{
    {"Player.Coin", 100, ItemType::Gold},
    {"Prop_RevokeNum", 5, ItemType::PropRevoke},
    {"Prop_MagicNum", 5, ItemType::PropMagic},
    {"Prop_ShufflingNum", 5, ItemType::PropShuffling},
}};

}  // namespace

// --- Events and batches ---

const ClientEvent& BagModule::ItemAmountChange() {
  static const ClientEvent event;
  return event;
}

BagModule::Batch::Batch(BagModule& bag) : bag_(&bag) {
  ++bag_->batchDepth_;
}

// Drops Commit's answer: a caller that must know whether the save worked calls Commit itself,
// after which open_ keeps this from ending the batch twice.
BagModule::Batch::~Batch() {
  Commit();
}

void BagModule::Batch::SaveEvenIfUnchanged() {
  bag_->saveWanted_ = true;
}

bool BagModule::Batch::Commit() {
  if (!open_) return true;
  open_ = false;
  if (--bag_->batchDepth_ > 0) return true;
  return bag_->EndBatch();
}

bool BagModule::EndBatch() {
  // Taken out before anything fires: a listener that changes an amount opens its own batch, which
  // queues into the emptied list and saves and fires inside the loop below.
  std::vector<Change> changes = std::move(pending_);
  pending_.clear();
  const bool saveDue = !changes.empty() || saveWanted_;
  saveWanted_ = false;
  bool saved = true;
  // Before the start-up has finished nothing is saved: the start-up writes the file itself.
  if (saveDue && Client::IsInited()) saved = Client::Ins()->SaveData();
  for (const Change& change : changes)
    ItemAmountChange().Trigger({change.itemID, change.oldAmount, change.newAmount});
  return saved;
}

void BagModule::Announce(BagModule* bag, int itemID, int oldAmount, int newAmount) {
  if (bag == nullptr) {
    Client* client = Client::Ins();
    bag = client != nullptr ? client->Bag() : nullptr;
  }
  if (bag == nullptr) {
    Announce(Change{itemID, oldAmount, newAmount});
    return;
  }
  // Outside a batch the depth goes 0, 1, 0, so this change is saved and fired as the scope ends.
  // In a purchase it goes 1, 2, 1 and the change waits for the outer batch.
  Batch batch(*bag);
  bag->pending_.push_back({itemID, oldAmount, newAmount});
}

void BagModule::Announce(const Change& change) {
  if (Client::IsInited()) Client::Ins()->SaveData();
  ItemAmountChange().Trigger({change.itemID, change.oldAmount, change.newAmount});
}

// --- Start-up ---

void BagModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& json, std::function<void()> cb) {
  items_.clear();
  pending_.clear();
  migrated_ = false;
  legacyToZero_.clear();
  // The section comes first, because TakeLegacyCounters adds nothing for an item that already has
  // an entry.
  ReadSection(json);
  TakeLegacyCounters();
  cb();
}

void BagModule::ReadSection(const JObjectPtr& json) {
  if (json == nullptr) return;
  const auto* section = json->Find(ToJsonKey());
  if (section == nullptr || !section->IsObject()) return;
  bool skipped = false;
  for (const auto& [name, value] : section->AsObject()->Members()) {
    const auto id = value->IsObject() ? (*value)["ID"]->GetInt() : std::nullopt;
    const auto amount = value->IsObject() ? (*value)["Amount"]->GetLong() : std::nullopt;
    if (!id || !amount) {
      Engine::Log::Error("[BagModule] the saved entry \"{}\" has no integer ID and Amount: {}; it is skipped",
                         name, value->ToString());
      skipped = true;
      continue;
    }
    // Only a negative amount is mended; a stored amount above the cap stays (the cap is for
    // changes), and what no int holds is the most an int holds.
    const int stored =
        static_cast<int>(std::clamp<std::int64_t>(*amount, 0, std::numeric_limits<int>::max()));
    // The ID inside the entry counts, not the member's name, so two members can name one item; the
    // later amount replaces the earlier.
    if (BagItemInfo* existing = Find(*id)) {
      existing->SetAmount(stored);
      continue;
    }
    ItemData* row = Rows() != nullptr ? Rows()->Find(*id) : nullptr;
    if (row == nullptr) {
      Engine::Log::Error("Can not find item with ID: {}", *id);
      continue;
    }
    Add(row, stored);
  }
  // The next save leaves the skipped entries out: the file as it is goes aside first.
  if (skipped) {
    if (Client* client = Client::Ins()) client->KeepSaveAside("\"ModBag\" has entries without ID and Amount");
  }
}

void BagModule::TakeLegacyCounters() {
  ItemModule* rows = Rows();
  for (const LegacyCounter& counter : kLegacyCounters) {
    // An absent key yields the start amount, so a new player gets 100 coins and 5 of each prop
    // here; a counter already zeroed is present and passes by.
    const int value = PlayerPrefsAES::GetInt(counter.key, counter.whenAbsent);
    if (value <= 0) continue;
    ItemData* row = rows != nullptr ? rows->FindItemByType(counter.type) : nullptr;
    if (row == nullptr) {
      Engine::Log::Error("[BagModule] no {} item for the old counter \"{}\" ({}); it is kept",
                         ItemTypeName(counter.type), counter.key, value);
      continue;
    }
    // Noted before the look-up below, so a counter whose item already has an entry is zeroed too,
    // without being added. This covers a run that died between the save and the zeroing.
    legacyToZero_.push_back(counter.key);
    // An entry in the save file is newer than any counter: it was saved after the counters were.
    if (Find(row->ID) != nullptr) continue;
    Add(row, value);
    migrated_ = true;
  }
}

void BagModule::Ready() {
  if (migrated_) {
    // Client::Save would write nothing yet (the client is not initialised until every Ready
    // ran); SaveData records a failure as the start-up's result.
    Client* client = Client::Ins();
    if (client == nullptr || !client->SaveData()) {
      Engine::Log::Error("[BagModule] the old counters could not be saved: they stay for the next start");
      return;
    }
    migrated_ = false;
  }
  // Set to 0 rather than deleted: an absent key would read as 100 or 5 again at the next start.
  for (const std::string_view key : legacyToZero_)
    PlayerPrefsAES::SetInt(key, 0);
  legacyToZero_.clear();
}

BagModule::JObjectPtr BagModule::ToJsonValue() const {
  auto section = MakeToken<JObject>();
  for (const auto& item : items_)
    section->Set(std::to_string(item->ItemID()), item->ToJson());
  return section;
}

// --- Entries ---

ItemModule* BagModule::Rows() const {
  const Client* client = Client::Ins();
  return client != nullptr ? client->Item() : nullptr;
}

// Neither saves nor announces: the new entry reaches the file with the next save. It sits behind a
// unique_ptr, so pointers handed out stay valid while items_ grows.
BagItemInfo* BagModule::Add(ItemData* data, int amount) {
  auto info = std::make_unique<BagItemInfo>(data, amount);
  info->bag_ = this;
  items_.push_back(std::move(info));
  return items_.back().get();
}

BagItemInfo* BagModule::Find(int itemID) const {
  for (const auto& item : items_) {
    if (item->ItemID() == itemID) return item.get();
  }
  return nullptr;
}

BagItemInfo* BagModule::AcquireItemInfo(int itemID) {
  if (BagItemInfo* existing = Find(itemID)) return existing;
  ItemData* row = Rows() != nullptr ? Rows()->Find(itemID) : nullptr;
  if (row == nullptr) {
    Engine::Log::Error("Item {} not exist !", itemID);
    return nullptr;
  }
  return Add(row, row->InitAmount);
}

BagItemInfo* BagModule::AcquireItemInfo(ItemType type) {
  ItemData* row = Rows() != nullptr ? Rows()->FindItemByType(type) : nullptr;
  return row != nullptr ? AcquireItemInfo(row->ID) : nullptr;
}

BagItemInfo* BagModule::FindItemByType(ItemType type) const {
  for (const auto& item : items_) {
    if (item->Data != nullptr && item->Data->ItemType == type) return item.get();
  }
  return nullptr;
}

std::vector<BagItemInfo*> BagModule::GetItems(ItemType type) const {
  std::vector<BagItemInfo*> found;
  for (const auto& item : items_) {
    if (item->Data != nullptr && item->Data->ItemType == type) found.push_back(item.get());
  }
  return found;
}

BagItemInfo* BagModule::Coin() {
  BagItemInfo* coin = AcquireItemInfo(ItemType::Gold);
  if (coin == nullptr)
    Engine::Log::Error("[BagModule] the table \"Item\" has no Gold row: there are no coins");
  return coin;
}

// --- Changes ---

bool BagModule::AddCoin(int count, bool isTip) {
  BagItemInfo* coin = Coin();
  // ChangeAmount refuses 0 and an overdraft: taking 30 from 20 coins answers false and shows no
  // toast.
  if (coin == nullptr || !coin->ChangeAmount(count)) return false;
  if (isTip) ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_PLAYERMODULE_ADDCOIN", {count}));
  return true;
}

bool BagModule::AddItem(ItemType type, int amount) {
  BagItemInfo* info = AcquireItemInfo(type);
  if (info == nullptr) {
    Engine::Log::Error("[BagModule] the table \"Item\" has no {} row: nothing is added", ItemTypeName(type));
    return false;
  }
  return info->ChangeAmount(amount);
}

bool BagModule::AddItem(int itemID, int amount) {
  BagItemInfo* info = AcquireItemInfo(itemID);
  return info != nullptr && info->ChangeAmount(amount);
}

bool BagModule::BuyProp(ItemType propType, int count) {
  if (count < 1) return false;
  // In 64 bits, because 30,000,000 props would cost 3,000,000,000, more than an int holds. A price
  // that passes the coin check is no larger than an int amount, so the cast below loses nothing.
  const std::int64_t price = static_cast<std::int64_t>(kPropPrice) * count;
  BagItemInfo* coin = Coin();
  BagItemInfo* prop = AcquireItemInfo(propType);
  if (coin == nullptr || prop == nullptr) {
    Engine::Log::Error("[BagModule] no row for coins or {}: nothing is bought", ItemTypeName(propType));
    return false;
  }
  if (coin->Amount < price) return false;
  // Coins for props the cap would throw away buy nothing.
  if (prop->Amount + static_cast<std::int64_t>(count) > prop->Cap()) {
    Engine::Log::Warning("[BagModule] {} {} would pass the cap of {}: nothing is bought", count,
                         ItemTypeName(propType), prop->Cap());
    return false;
  }
  // The checks above make both changes certain to succeed, so the batch cannot hold half a
  // purchase: the coins cover the price and the props fit under the cap. Coins go first, which
  // makes theirs the first event.
  Batch batch(*this);
  coin->ChangeAmount(static_cast<int>(-price));
  prop->ChangeAmount(count);
  return true;
}

void BagModule::RemoveItem(int itemID) {
  // The entry is destroyed here, with no event and no save of its own; the file drops it at the
  // next save.
  std::erase_if(items_, [itemID](const auto& item) { return item->ItemID() == itemID; });
}

void BagModule::ApplyItemAmount(const TavPlugin::Data::Json::JArrayPtr& itemArr,
                                std::vector<RewardItemInfo>* list) {
  // Sync is handed a list in every case, so a null list is replaced by a local one that is thrown
  // away.
  std::vector<RewardItemInfo> own;
  std::vector<RewardItemInfo>& items = list != nullptr ? *list : own;
  if (itemArr == nullptr) return;
  // One batch spans the loop: changes the rows make to this bag are saved in a single write, after
  // the last element.
  Batch batch(*this);
  for (int i = 0; i < itemArr->Count(); ++i) {
    const auto element = (*itemArr)[i];
    const auto array = element->GetArray();
    const auto id = array != nullptr && array->Count() > 0 ? (*array)[0]->GetInt() : std::nullopt;
    ItemData* row = id && Rows() != nullptr ? Rows()->Find(*id) : nullptr;
    if (row == nullptr) {
      Engine::Log::Error("[BagModule] the reward {} names no item: skipped", element->ToString());
      continue;
    }
    row->Sync(*array, items);
  }
}

}  // namespace GameClient
