#include "client/player_module.h"

#include <string_view>

#include "client/client_event.h"
#include "client/defines.h"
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

bool UseOne(std::string_view key) {
  const int count = Counter(key);
  if (count < 1) return false;
  PlayerPrefsAES::SetInt(key, count - 1);
  return true;
}

}  // namespace

void PlayerModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  runAppTime_ = SUtility::Stamp_NowDateTime();
  lastShowInterAdsTime_ = runAppTime_;
  cb();
}

void PlayerModule::Vibration(int duration, int amplitude) {
  if (!PlayerPrefsAES::GetBool(Defines::SettingVibration, true)) return;
  if (links_.vibrate) links_.vibrate(duration, amplitude);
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
