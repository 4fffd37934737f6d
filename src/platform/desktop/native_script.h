#pragma once
// NativeScript: the answers the desktop native side gives in place of a phone's adverts, store,
// account and device, read from a small JSON file that tests and players edit. Every member is
// optional; a missing one, or one of the wrong kind (logged), keeps the answer of a phone that has
// no adverts, no store and no account:
//
//   {
//     "Config": {"is_level": 3},        native config layer of the "init" answer
//     "LoginData": {...},               "LoginData" of the "init" answer (absent: none)
//     "ChannelName": "desktop",  "PkgType": "desktop",
//     "DeviceID": "",                   empty: the engine's device id
//     "DeviceInfo": {...},              laid over the machine's own (model, os)
//     "VideoReady": false,              isVideoAdsReady
//     "Video": "finished",              rewarded video: "finished", "cancelled" or "failed"
//     "Inter": "finished",              interstitial, the same three words
//     "Purchases": {"coins_1": true, "*": false},   order by store id, "*" for any other:
//                                       true or "finished", "cancelled", false or "failed"
//     "Restore": false,                 restore: the same words as a purchase
//     "SubscriptionAvailable": false,
//     "Prices": {"coins_1": "$0.99"},   pushed with "IAP.Update" after "updatePrice"
//     "Login": {...},                   answer to "login" (absent: no account, a null answer)
//     "DuplicateAnswers": false,        true: every callback is answered twice, as some phones do
//     "VideoSeconds": 30                a shown video's finish answer comes this many real
//                                       seconds later (absent: at once)
//   }

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/j_object.h"

namespace Platform::Desktop {

// How a scripted advert ends. Finished and Cancelled both show the advert; Failed shows none.
enum class AdOutcome { Finished, Cancelled, Failed };

// How a scripted purchase or restore ends: bought ({"Status":true}), cancelled by the player
// ({"Status":false}) or failed in the store (a null answer).
enum class PurchaseOutcome { Finished, Cancelled, Failed };

struct NativeScript {
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;

  JObjectPtr config;     // never null
  JObjectPtr loginData;  // null: none
  std::string channelName = "desktop";
  std::string pkgType = "desktop";
  std::string deviceId;
  JObjectPtr deviceInfo;  // never null
  bool videoReady = false;
  AdOutcome video = AdOutcome::Cancelled;
  AdOutcome inter = AdOutcome::Failed;
  JObjectPtr purchases;  // never null
  PurchaseOutcome restore = PurchaseOutcome::Failed;
  bool subscriptionAvailable = false;
  JObjectPtr prices;  // never null
  JObjectPtr login;   // null: no account
  bool duplicateAnswers = false;
  std::optional<double> videoSeconds;  // none: the finish answer comes at once

  NativeScript();

  // How buying the product with this store id ends: its member of "Purchases", else "*", else
  // Failed.
  PurchaseOutcome PurchaseOutcomeOf(std::string_view storeId) const;
  bool PurchaseSucceeds(std::string_view storeId) const {
    return PurchaseOutcomeOf(storeId) == PurchaseOutcome::Finished;
  }
};

// Reads the scripted answers from JSON text. Text that is no JSON object gives the defaults; a
// member of the wrong kind keeps its default. Both are logged.
NativeScript ParseNativeScript(std::string_view text);

// Reads the file; a missing or unreadable file (logged) or one larger than 1 MiB gives the defaults.
NativeScript LoadNativeScript(const std::filesystem::path& file);

// The environment variable GAME_NATIVE_SCRIPT when set and not empty, else
// "Desktop/native_script.json" in the resources folder.
std::filesystem::path DefaultNativeScriptPath();

}  // namespace Platform::Desktop
