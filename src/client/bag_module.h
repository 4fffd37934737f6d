#pragma once
// BagModule: how many of each item the player owns, saved under "ModBag" as
// {"<id>": {"ID": id, "Amount": amount}, ...} in the order the entries were made, and announced
// after every change by ItemAmountChange. Coins are the entry of the item of type Gold.
//
// Every change is written to the save file before it is announced, so a listener finds the new
// amount on disk. A change made of several amounts (a purchase: coins down, goods up) is one
// Batch: the amounts change in memory, the file is written once, then the events fire in the
// order of the changes. A kill therefore leaves the state before or after, never between.
//
//   {
//     BagModule::Batch batch(*bag);
//     bag->Coin()->ChangeAmount(-price);
//     bag->AddItem(itemID, 1);
//   }  // one save, then (coins, old, new) and (item, old, new)
//
// The counters of older versions (encrypted preferences "Player.Coin", "Prop_RevokeNum",
// "Prop_MagicNum", "Prop_ShufflingNum"; when absent 100, 5, 5, 5) go once into items that have no
// entry yet; an entry already in the save file wins. The save happens in Ready and the counters
// are zeroed only after it succeeded, so a kill can neither lose nor double them, and a failed
// save there reaches the start-up's result.

#include <memory>
#include <string_view>
#include <vector>

#include "client/bag_item_info.h"
#include "client/base_module.h"
#include "client/client_event.h"
#include "client/item_types.h"
#include "foundation/json/j_array.h"

namespace GameClient {

class ItemModule;
class RewardItemInfo;

class BagModule final : public BaseModule {
 public:
  // Coins one prop costs.
  static constexpr int kPropPrice = 100;

  // (int item id, int old amount, int new amount), after the change is saved.
  static const ClientEvent& ItemAmountChange();

  // One compound change: the changes made while a batch is open (also by nested batches) are
  // saved together when the outermost batch ends, then announced in the order they were made.
  class Batch {
   public:
    explicit Batch(BagModule& bag);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // The caller also changed state of its own that the save file holds (a sign-in stamp): the
    // batch saves at its end even when no amount changed.
    void SaveEvenIfUnchanged();
    // Ends the batch now instead of at the end of the scope. False only when the save was due
    // and failed (the amounts stay changed in memory and the events still fire); an inner batch
    // answers true and leaves the end to the outermost one.
    bool Commit();

   private:
    BagModule* bag_;
    bool open_ = true;
  };

  // --- BaseModule ---
  // Reads "ModBag" and takes over the legacy counters; calls back at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  // Saves what the legacy counters brought, then zeroes them.
  void Ready() override;
  void Destroy() override {}
  std::string ToJsonKey() const override { return "ModBag"; }
  JObjectPtr ToJsonValue() const override;

  // --- Entries (each lives until RemoveItem or the module's end) ---
  // The entry, or null.
  BagItemInfo* Find(int itemID) const;
  BagItemInfo* operator[](int itemID) const { return Find(itemID); }
  // The entry, made with the row's InitAmount when missing; null (with the error line
  // "Item <id> not exist !") when the item module has no such row.
  BagItemInfo* AcquireItemInfo(int itemID);
  // The entry of the first row of that type; null when no row has it.
  BagItemInfo* AcquireItemInfo(ItemType type);
  // The first existing entry of that type, or null.
  BagItemInfo* FindItemByType(ItemType type) const;
  // Every existing entry of that type, in the order they were made.
  std::vector<BagItemInfo*> GetItems(ItemType type) const;
  const std::vector<std::unique_ptr<BagItemInfo>>& Items() const { return items_; }
  // The coins' entry; null (logged) without a Gold row.
  BagItemInfo* Coin();

  // --- Changes; each answers whether the amount changed as asked ---
  // With isTip, a successful change shows the toast "UI_PLAYERMODULE_ADDCOIN" with count.
  bool AddCoin(int count, bool isTip);
  bool AddItem(ItemType type, int amount);
  bool AddItem(int itemID, int amount);
  // count props for kPropPrice coins each, in one batch. False, changing nothing, for a count
  // below 1, too few coins, a missing row, or a count the prop's cap would not take whole.
  bool BuyProp(ItemType propType, int count);
  // Drops the entry (and any pointer to it).
  void RemoveItem(int itemID);
  // Each element [itemID, amount, ...] of a server's reward list sets the owned amount through
  // its row's Sync; elements that are no array or name no row are logged and skipped.
  void ApplyItemAmount(const TavPlugin::Data::Json::JArrayPtr& itemArr, std::vector<RewardItemInfo>* list);

  // --- For the entries ---
  // An amount changed: saved and announced now, or at the end of the open batch. Without a bag
  // (an entry outside one, no client) it is saved and announced at once.
  static void Announce(BagModule* bag, int itemID, int oldAmount, int newAmount);

 private:
  struct Change {
    int itemID;
    int oldAmount;
    int newAmount;
  };

  static void Announce(const Change& change);
  ItemModule* Rows() const;
  BagItemInfo* Add(ItemData* data, int amount);
  void ReadSection(const JObjectPtr& json);
  void TakeLegacyCounters();
  bool EndBatch();

  std::vector<std::unique_ptr<BagItemInfo>> items_;
  int batchDepth_ = 0;
  bool saveWanted_ = false;
  std::vector<Change> pending_;
  // Start-up: the legacy counters brought amounts that are not on disk yet, and the counters
  // that are to read 0 once they are.
  bool migrated_ = false;
  std::vector<std::string_view> legacyToZero_;
};

}  // namespace GameClient
