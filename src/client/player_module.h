#pragma once
// PlayerModule: the older home of the player's coins and props. Its live part is the tap
// vibration, which respects the settings switch "SettingVibration"; the legacy prop counters
// remain for callers that still use them (the bag moves them into its items and zeroes them at
// start-up, so they read 0 after the first start). It saves nothing.
//
// The native module lives in a layer above the client: the app hands this module the vibration
// call (SetLinks); an empty link does nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "client/base_module.h"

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
