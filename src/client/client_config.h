#pragma once
// ClientConfig: the build options of the app and the tunables of adverts, prop unlocks, the
// rating prompt and the new-player grace.
//
// Build options come once from the text resource "ClientConfig" (DES-encrypted JSON, made by
// tools/client_config). Tunables are looked up in three JSON layers that other parts fill at run
// time, the third layer first, then the server layer, then the native layer:
//   native  the Android side's config (the native module's init answer, the purchase prices)
//   server  the game-service backend's remote config
//   third   config the Android side pushes later ("Config.Update")
// Every layer update re-reads every tunable; a key that no layer holds keeps the tunable's last
// value (AdHideTime and ShareURL excepted, which fall back to none and "" when absent).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/i_to_json.h"
#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"

namespace GameClient {

class ClientConfig final : public TavPlugin::Data::Json::IToJson {
 public:
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;
  using JArrayPtr = TavPlugin::Data::Json::JArrayPtr;
  using JTokenPtr = TavPlugin::Data::Json::JTokenPtr;
  using ChangeListenerId = int;

  ClientConfig();

  // A config with the defaults, then the build options of the resource "ClientConfig". A
  // missing resource, one that does not decrypt or does not parse is logged and leaves the
  // defaults.
  static ClientConfig Load();

  // Reads the five build options from data (defaults for absent or mistyped members).
  void Set(const JObjectPtr& data);
  // {"TVMode": bool, "Log": bool, "ShowFPS": bool}.
  JObjectPtr ToJson() const override;

  // --- Layers ---
  // The member of the third layer when valid there, else of the server layer when valid there,
  // else the native layer's member (possibly a JNone named by the key).
  JTokenPtr operator[](std::string_view key) const;
  // Each merges a non-null argument into its layer (members replace or extend) and re-reads the
  // tunables; then, null argument or not, tells the change listeners.
  void UpdateNativeConfig(const JObjectPtr& config);
  void UpdateServerConfig(const JObjectPtr& config);
  void UpdateThirdConfig(const JObjectPtr& config);
  // Re-reads every tunable through the indexer.
  void Update();

  // Called after every layer update. Whoever adds a listener removes it again.
  ChangeListenerId AddChangeListener(std::function<void()> listener);
  void RemoveChangeListener(ChangeListenerId id);

  // --- Build options ---
  std::string Version;
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;

  // --- Tunables (key = field name unless noted) ---
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseRuvo = false;
  std::string RuvoAppID;
  bool IsKandro = false;
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  // Not keys: the game-service client fills them with its update-check and feedback addresses.
  std::string CheckUpdateURL;
  std::string FeedbackURL;
  // Key "share_url".
  std::string ShareURL;
  // Null when absent.
  JArrayPtr AdHideTime;
  int Reward_IS_Switch = 0;
  int is_level = 3;
  int bgm_id = 1;
  int fail_button_wait = 3;
  int is_time = 240;
  int back_rune_unlock = 3;
  int seek_rune_unlock = 5;
  int transform_rune_unlock = 8;
  int game_rev_gift = 45;
  int rate_open = 2;
  int is_sleep_time = 300;
  int is_safe_level = 3;
  int is_safe_time = 360;

 private:
  void UpdateLayer(const JObjectPtr& layer, const JObjectPtr& config);

  JObjectPtr nativeConfig_;
  JObjectPtr serverConfig_;
  JObjectPtr thirdConfig_;
  std::vector<std::pair<ChangeListenerId, std::function<void()>>> changeListeners_;
  ChangeListenerId nextChangeListenerId_ = 1;
};

}  // namespace GameClient
