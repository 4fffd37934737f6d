#pragma once
// LuckyTurnModule: the lucky wheel. Six fixed sectors with weights, at most five spins a day (each
// paid by a rewarded video in the wheel dialog, which also draws the sector and turns the wheel),
// and a reward multiplier the player raises with coins; it falls back to 1 after every reward and
// at each new day. Saved under "ModLuckyTurn" as {"TodayTurnTimes", "LastTurnTime",
// "UpgradeTimes"}.
//
// A reward and an upgrade are each one change: the multiplier reaches the save file in the same
// write as the coins or props, so a kill can neither keep a raised multiplier for reuse nor take
// the coins of an upgrade without it.

#include <array>
#include <cstdint>
#include <string>

#include "client/base_module.h"
#include "client/client_event.h"
#include "client/item_types.h"

namespace GameClient {

enum class LuckyTurnItemType : int {
  Item_3 = 1,
  Coin_20 = 2,
  Coin_88 = 3,
  Coin_15 = 4,
  Coin_30 = 5,
  Coin_66 = 6,
};

// One sector of the wheel.
struct LuckyTurnItemData {
  GameClient::LuckyTurnItemType ItemType = GameClient::LuckyTurnItemType::Coin_20;
  GameClient::CurrencyType CurrencyType = GameClient::CurrencyType::Coin;
  // The sector's weight in the draw (the weights sum to 108).
  int Probability = 0;
  // The amount at multiplier 1.
  int Count = 0;
};

class LuckyTurnModule final : public BaseModule {
 public:
  static constexpr int kSectorCount = 6;
  static constexpr int MAX_TURNTIMES = 5;
  static constexpr int UPGRADE_COST = 150;
  static constexpr float UPGRADE_VALUE = 0.5f;
  static constexpr float MAX_UPGRADE_VALUE = 3.0f;

  // The sectors in wheel order; the index also picks the sector's angle on the wheel.
  static const std::array<LuckyTurnItemData, kSectorCount>& arrTurnData();

  // --- BaseModule ---
  // Listens for the new day and reads the section (spins below 0 read 0, the multiplier is kept
  // within 1..3, both logged); calls back at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  // Stops listening for the new day.
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModLuckyTurn"; }
  JObjectPtr ToJsonValue() const override;
  void CheckNotify() {}

  // --- Spins ---
  // Records a spin whose video has finished and saves. It does not refuse a sixth spin: the
  // dialog checks TodayTurnTimes against MAX_TURNTIMES first.
  void Turn();
  // Grants the sector at index, its Count times the multiplier (truncated), and puts the
  // multiplier back to 1, in one save: coins with the coin toast, or that many of each prop
  // (magic, revoke, shuffling) with one toast. Null, granting nothing and keeping the multiplier,
  // outside 0..5, without a bag, or for coins without the bag's coins.
  const LuckyTurnItemData* GetReward(int index);
  // The amount GetReward would grant for the sector now; 0 outside 0..5.
  int RewardAmount(int index) const;

  // --- Upgrades ---
  // Pays UPGRADE_COST coins and raises the multiplier by UPGRADE_VALUE, up to MAX_UPGRADE_VALUE,
  // in one save. With too few coins the coin dialog opens, a toast says so and nothing changes.
  // At the cap nothing is taken (the dialog refuses first; this only guards). Answers whether
  // the multiplier rose.
  bool Upgrade();

  // --- New day ---
  // Spins 0 and multiplier 1; the game module saves right after the event.
  void OnRefreshInfo(const ClientEvent& event, const EventArgs& args);

  // --- State ---
  int TodayTurnTimes = 0;
  // The last spin (SUtility stamp); nothing reads it back.
  std::int64_t LastTurnTime = 0;
  // The reward multiplier, 1 to 3 in steps of 0.5.
  float UpgradeTimes = 1.0f;

 private:
  ListenerId tomorrowListener_ = 0;
};

}  // namespace GameClient
