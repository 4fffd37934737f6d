/*
 * Keeps the wheel's spins and multiplier in step with the save file and pays its results into the
 * bag. Init restores both values within their ranges, and the new-day event puts them back to
 * their start. GetReward and Upgrade change bag and multiplier inside one BagModule::Batch, so the
 * two reach the disk together. Drawing the sector and limiting the spins are left to the caller.
 */
#include "client/lucky_turn_module.h"

#include <algorithm>
#include <cmath>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/game_module.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localized_util.h"
#include "foundation/util/s_utility.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

constexpr const char* kTodayTurnTimes = "TodayTurnTimes";
constexpr const char* kLastTurnTime = "LastTurnTime";
constexpr const char* kUpgradeTimes = "UpgradeTimes";

BagModule* TheBag() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Bag() : nullptr;
}

}  // namespace

// Count is what gets paid, whatever number the enumerator's name carries: Coin_30 pays 150 and is
// drawn with weight 20 of 108. The table is static because GetReward returns pointers into it,
// which must outlive the call.
const std::array<LuckyTurnItemData, LuckyTurnModule::kSectorCount>& LuckyTurnModule::arrTurnData() {
  static const std::array<LuckyTurnItemData, kSectorCount> sectors = {{
      {LuckyTurnItemType::Coin_30, CurrencyType::Coin, 20, 150},
      {LuckyTurnItemType::Coin_15, CurrencyType::Coin, 40, 50},
      {LuckyTurnItemType::Coin_88, CurrencyType::Coin, 3, 1500},
      {LuckyTurnItemType::Item_3, CurrencyType::Item, 5, 10},
      {LuckyTurnItemType::Coin_20, CurrencyType::Coin, 30, 100},
      {LuckyTurnItemType::Coin_66, CurrencyType::Coin, 10, 200},
  }};
  return sectors;
}

void LuckyTurnModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& json, std::function<void()> cb) {
  // The lambda captures this, so the registration must not outlive the module; Destroy removes it
  // by the id kept here.
  tomorrowListener_ = GameModule::EventOnTomorrow().Register(
      [this](const ClientEvent& event, const EventArgs& args) { OnRefreshInfo(event, args); });
  // Set before the section is read, so a save without the section still starts at 0 spins and
  // multiplier 1.
  TodayTurnTimes = 0;
  LastTurnTime = 0;
  UpgradeTimes = 1.0f;
  if (json) {
    const auto section = (*json)[ToJsonKey()];
    if (section->IsObject()) {
      const std::int64_t turns = (*section)[kTodayTurnTimes]->OptLong(0);
      LastTurnTime = (*section)[kLastTurnTime]->OptLong(0);
      const double upgrade = (*section)[kUpgradeTimes]->OptDouble(1.0);
      // Clamped while still 64 bits wide: a saved 5000000000 becomes 2147483647 instead of
      // wrapping in the cast.
      TodayTurnTimes = static_cast<int>(std::clamp<std::int64_t>(turns, 0, INT32_MAX));
      // A damaged value must not multiply a reward beyond what upgrades can reach.
      const double multiplier =
          std::isfinite(upgrade) ? std::clamp(upgrade, 1.0, double{MAX_UPGRADE_VALUE}) : 1.0;
      UpgradeTimes = static_cast<float>(multiplier);
      // Comparing with the raw values catches each correction, a non-finite multiplier included,
      // since 1.0 never equals it.
      if (TodayTurnTimes != turns || multiplier != upgrade)
        Engine::Log::Error("[LuckyTurnModule] saved spins {} and multiplier {} are read as {} and {}", turns,
                           upgrade, TodayTurnTimes, UpgradeTimes);
    }
  }
  cb();
}

void LuckyTurnModule::Destroy() {
  GameModule::EventOnTomorrow().Remove(tomorrowListener_);
  tomorrowListener_ = 0;
}

LuckyTurnModule::JObjectPtr LuckyTurnModule::ToJsonValue() const {
  auto value = MakeToken<JObject>();
  value->Set(kTodayTurnTimes, TodayTurnTimes);
  value->Set(kLastTurnTime, LastTurnTime);
  value->Set(kUpgradeTimes, UpgradeTimes);
  return value;
}

// Count and stamp change before Save, so one write carries both.
void LuckyTurnModule::Turn() {
  LastTurnTime = SUtility::Stamp_NowDateTime();
  TodayTurnTimes += 1;
  if (Client* client = Client::Ins()) client->Save();
}

// At half steps the product is whole for these counts. Truncation shows for a saved value in
// between, which Init's clamp lets through: 1.25 x 10 = 12.5 grants 12 of each prop.
int LuckyTurnModule::RewardAmount(int index) const {
  if (index < 0 || index >= kSectorCount) return 0;
  // Truncated toward zero: 1.5 x 150 = 225, 2.5 x 50 = 125.
  return static_cast<int>(UpgradeTimes *
                          static_cast<float>(arrTurnData()[static_cast<std::size_t>(index)].Count));
}

const LuckyTurnItemData* LuckyTurnModule::GetReward(int index) {
  if (index < 0 || index >= kSectorCount) {
    Engine::Log::Error("[LuckyTurnModule] no sector {}: nothing is granted", index);
    return nullptr;
  }
  BagModule* bag = TheBag();
  if (bag == nullptr) {
    Engine::Log::Error("[LuckyTurnModule] no bag: nothing is granted");
    return nullptr;
  }
  const LuckyTurnItemData& sector = arrTurnData()[static_cast<std::size_t>(index)];
  // The spin's multiplier stays for a reward that can be paid.
  if (sector.CurrencyType == CurrencyType::Coin && bag->Coin() == nullptr) {
    Engine::Log::Error("[LuckyTurnModule] the bag holds no coins: nothing is granted");
    return nullptr;
  }
  // Taken before the batch puts the multiplier back to 1; computed later, a spin at 3 would pay
  // 150 instead of 450 for sector 0.
  const int amount = RewardAmount(index);
  {
    BagModule::Batch batch(*bag);
    // The multiplier is not part of the bag, so its reset must be written even if the bag itself
    // sees no change.
    batch.SaveEvenIfUnchanged();
    UpgradeTimes = 1.0f;
    if (sector.ItemType == LuckyTurnItemType::Item_3) {
      bag->AddItem(ItemType::PropMagic, amount);
      bag->AddItem(ItemType::PropRevoke, amount);
      bag->AddItem(ItemType::PropShuffling, amount);
    } else {
      bag->AddCoin(amount, true);
    }
  }
  // Coins bring their own toast through AddCoin, so the props alone need one here, a single toast
  // for all three.
  if (sector.ItemType == LuckyTurnItemType::Item_3)
    ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_LICKYTURNDIALOG_GETREWARD", {amount}));
  return &sector;
}

bool LuckyTurnModule::Upgrade() {
  // Comes before any access to the bag, so at the cap no coins can be taken and no dialog opens.
  if (UpgradeTimes >= MAX_UPGRADE_VALUE) {
    Engine::Log::Warning("[LuckyTurnModule] the multiplier is at its cap: no coins are taken");
    return false;
  }
  BagModule* bag = TheBag();
  BagItemInfo* coin = bag != nullptr ? bag->Coin() : nullptr;
  if (coin == nullptr) {
    Engine::Log::Error("[LuckyTurnModule] no coins in the bag: no upgrade");
    return false;
  }
  BagModule::Batch batch(*bag);
  // A refused payment returns before SaveEvenIfUnchanged is called, so the batch ends with nothing
  // to write.
  if (!coin->ChangeAmount(-UPGRADE_COST)) {
    ClientUi::OpenCoinDialog();
    ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
    return false;
  }
  batch.SaveEvenIfUnchanged();
  // The cap also holds for a saved value between the steps: 2.75 + 0.5 gives 3, not 3.25.
  UpgradeTimes = std::min(UpgradeTimes + UPGRADE_VALUE, MAX_UPGRADE_VALUE);
  return true;
}

// LastTurnTime is left as it is, because it records the last spin and not the day's count.
void LuckyTurnModule::OnRefreshInfo(const ClientEvent& /*event*/, const EventArgs& /*args*/) {
  TodayTurnTimes = 0;
  UpgradeTimes = 1.0f;
}

}  // namespace GameClient
