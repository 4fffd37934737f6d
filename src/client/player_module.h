#pragma once
// PlayerModule: the older home of the player's coins and props. Its live part is the tap
// vibration, which respects the settings switch "SettingVibration"; the coin and prop helpers
// (now over the bag) and the legacy prop counters remain for callers that still use them (the bag moves them
// into its items and zeroes them at start-up, so they read 0 after the first start). It saves nothing.
//
// The native module lives in a layer above the client: the app hands this module the vibration
// call (SetLinks); an empty link does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "client/base_module.h"
#include "client/item_types.h"

namespace GameClient {

class ClientEvent;

class PlayerModule final : public BaseModule {
 public:
  struct Links {
    // NativeModule.Vibrator(duration, amplitude).
    std::function<void(int duration, int amplitude)> vibrate;
  };

  // Nothing reads it.
  static constexpr int defaultCoin = 100;
  // What a legacy prop counter reads when nothing is stored.
  static constexpr int kDefaultPropNum = 5;

  void SetLinks(Links links) { links_ = std::move(links); }
  const Links& GetLinks() const { return links_; }

  // --- BaseModule ---
  // Stamps RunAppTime and LastShowInterAdsTime with now; cb at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void InitJsonLiteDB(const JsonLiteDB& /*db*/) {}
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Vibration ---
  // The native vibration, only while the encrypted preference "SettingVibration" (default on)
  // is on.
  void Vibration(int duration, int amplitude);

  // --- Stamps of Init (seconds stamps; nothing reads them: the advert timing is the game
  // module's) ---
  std::int64_t RunAppTime() const { return runAppTime_; }
  std::int64_t LastShowInterAdsTime() const { return lastShowInterAdsTime_; }

  // --- Older coin and prop helpers, over the bag (no callers in this game) ---
  // The coins owned; 0 without a bag or a Gold row.
  static int Coin();
  // Changes the coins by coin; with isTip a change that happened shows the coin toast. Answers
  // whether it happened.
  static bool AddCoin(int coin, bool isTip);
  // Fewer coins than coin: the coin dialog opens with a toast, and the answer is false; else
  // they are taken.
  static bool UseCoin(int coin);
  // num of the prop's item; with isCost paid with BagModule::kPropPrice coins each, in one save (false,
  // changing nothing, with too few coins).
  static bool BuyProp(ItemType type, int num, bool isCost);
  // Adds num of the type's item, then for a prop the toast that names it.
  static bool AddItem(ItemType type, int num);

  // --- Legacy prop counters: the encrypted preferences of the same names, read and written
  // directly ---
  static int Prop_RevokeNum();
  static void SetProp_RevokeNum(int value);
  static int Prop_MagicNum();
  static void SetProp_MagicNum(int value);
  static int Prop_ShufflingNum();
  static void SetProp_ShufflingNum(int value);
  // Each takes one from its counter; false, changing nothing, when the counter is below 1.
  static bool UseProp_Revoke();
  static bool UseProp_Magic();
  static bool UseProp_Shuffling();

  // Nothing registers or fires it.
  static ClientEvent& CoinChanged();

 private:
  Links links_;
  std::int64_t runAppTime_ = 0;
  std::int64_t lastShowInterAdsTime_ = 0;
};

}  // namespace GameClient
