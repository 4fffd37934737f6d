/*
 * Puts a static, bag-backed front on coins and props, next to a vibration call and three counters
 * kept in encrypted preferences. Coin and prop calls look up the bag through the running client
 * each time, so they hold no pointer that could outlive it. The counters bypass the bag and go
 * straight to PlayerPrefsAES. Object state is limited to the links and the two stamps that Init
 * sets.
 */
#include "client/player_module.h"

#include <string_view>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_event.h"
#include "client/client_ui.h"
#include "client/defines.h"
#include "engine/log.h"
#include "foundation/localization/localized_util.h"
#include "foundation/storage/player_prefs_aes.h"
#include "foundation/util/s_utility.h"

namespace GameClient {
namespace {

using TavPlugin::PlayerPrefsAES;

constexpr std::string_view kPropRevokeNum = "Prop_RevokeNum";
constexpr std::string_view kPropMagicNum = "Prop_MagicNum";
constexpr std::string_view kPropShufflingNum = "Prop_ShufflingNum";

int Counter(std::string_view key) {
  return PlayerPrefsAES::GetInt(key, PlayerModule::kDefaultPropNum);
}

// Reads, checks, then stores one less. A counter with nothing stored reads 5, so its first use
// stores 4; at 0 or below nothing is written.
bool UseOne(std::string_view key) {
  const int count = Counter(key);
  if (count < 1) return false;
  PlayerPrefsAES::SetInt(key, count - 1);
  return true;
}

// Changing helpers come through here so that a missing client or bag is logged. Coin() does its
// own lookup instead, and a mere read without a bag quietly gives 0.
BagModule* TheBag() {
  Client* client = Client::Ins();
  BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  if (bag == nullptr) Engine::Log::Error("[PlayerModule] no bag: coins and props stay as they are");
  return bag;
}

// The toast that names the prop; empty for other items.
std::string_view PropToastKey(ItemType type) {
  // An empty key tells AddItem to show no toast, so a new prop type stays silent until it gets a
  // case here.
  switch (type) {
    case ItemType::PropRevoke:
      return "UI_LUCKEYDIALOG_ONUISHOWARGS_1";
    case ItemType::PropMagic:
      return "UI_LUCKEYDIALOG_ONUISHOWARGS_2";
    case ItemType::PropShuffling:
      return "UI_LUCKEYDIALOG_ONUISHOWARGS_3";
    default:
      return {};
  }
}

}  // namespace

void PlayerModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  // One clock reading serves both stamps, so they start out equal. cb is called without a check
  // and must not be empty.
  runAppTime_ = SUtility::Stamp_NowDateTime();
  lastShowInterAdsTime_ = runAppTime_;
  cb();
}

void PlayerModule::Vibration(int duration, int amplitude) {
  // The preference is read on each call, so switching the setting takes effect with the next
  // vibration. Without a stored value it counts as on.
  if (!PlayerPrefsAES::GetBool(Defines::SettingVibration, true)) return;
  if (links_.vibrate) links_.vibrate(duration, amplitude);
}

int PlayerModule::Coin() {
  Client* client = Client::Ins();
  BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  BagItemInfo* coin = bag != nullptr ? bag->Coin() : nullptr;
  return coin != nullptr ? coin->Amount : 0;
}

bool PlayerModule::AddCoin(int coin, bool isTip) {
  BagModule* bag = TheBag();
  // The bag shows its coin toast only for a change that happened.
  return bag != nullptr && bag->AddCoin(coin, isTip);
}

bool PlayerModule::UseCoin(int coin) {
  BagModule* bag = TheBag();
  BagItemInfo* coins = bag != nullptr ? bag->Coin() : nullptr;
  if (coins == nullptr) return false;
  // Exactly enough is accepted: 100 coins cover a cost of 100, while 99 open the dialog and leave
  // the amount alone.
  if (coins->Amount < coin) {
    ClientUi::OpenCoinDialog();
    ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
    return false;
  }
  // A cost of zero or less succeeds without touching the amount; otherwise a negative cost would
  // be negated into a gift of coins.
  return coin <= 0 || coins->ChangeAmount(-coin);
}

bool PlayerModule::BuyProp(ItemType type, int num, bool isCost) {
  BagModule* bag = TheBag();
  if (bag == nullptr) return false;
  // The bag takes the coins and adds the props in one save.
  if (isCost) return bag->BuyProp(type, num);
  return bag->AddItem(type, num);
}

bool PlayerModule::AddItem(ItemType type, int num) {
  BagModule* bag = TheBag();
  if (bag == nullptr || !bag->AddItem(type, num)) return false;
  // The toast comes after the bag has accepted the change, so a refused add shows nothing. num
  // fills the placeholder in the localized text.
  if (const std::string_view key = PropToastKey(type); !key.empty())
    ClientUi::Tip(TavLocalization::LocalizedUtil::T(key, {num}));
  return true;
}

int PlayerModule::Prop_RevokeNum() {
  return Counter(kPropRevokeNum);
}
void PlayerModule::SetProp_RevokeNum(int value) {
  PlayerPrefsAES::SetInt(kPropRevokeNum, value);
}
int PlayerModule::Prop_MagicNum() {
  return Counter(kPropMagicNum);
}
void PlayerModule::SetProp_MagicNum(int value) {
  PlayerPrefsAES::SetInt(kPropMagicNum, value);
}
int PlayerModule::Prop_ShufflingNum() {
  return Counter(kPropShufflingNum);
}
void PlayerModule::SetProp_ShufflingNum(int value) {
  PlayerPrefsAES::SetInt(kPropShufflingNum, value);
}

bool PlayerModule::UseProp_Revoke() {
  return UseOne(kPropRevokeNum);
}
bool PlayerModule::UseProp_Magic() {
  return UseOne(kPropMagicNum);
}
bool PlayerModule::UseProp_Shuffling() {
  return UseOne(kPropShufflingNum);
}

ClientEvent& PlayerModule::CoinChanged() {
  static ClientEvent event;
  return event;
}

}  // namespace GameClient
