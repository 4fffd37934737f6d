/*
 * Loads the build options from an encrypted text resource and keeps the tunables in step with
 * three JSON layers filled at run time. Load passes the text through trimming, decryption and
 * parsing into Set; a step that fails logs its own message and returns the config with its
 * defaults. The three layer updates share UpdateLayer, which merges, has Update re-read the
 * tunables through operator[], and only then calls the change listeners. The layers stay the
 * single source for lookups; the public fields are copies taken at the last Update.
 */
#include "client/client_config.h"

#include <algorithm>

#include "client/client_resources.h"
#include "client/defines.h"
#include "engine/log.h"
#include "engine/safe_invoke.h"
#include "foundation/json/j_token.h"
#include "foundation/security/des_util.h"

namespace GameClient {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

namespace {

// Returns a view into text, not a copy, so text has to outlive the result. For "  ab\n", first is
// 2 and last is 3, which gives the two characters "ab".
std::string_view TrimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // For text of blanks alone; substr with npos as its start would throw std::out_of_range.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// The layers start as empty objects, not null, because operator[] and UpdateLayer dereference them
// unchecked.
ClientConfig::ClientConfig()
    : ShareURL(Defines::VANTOR_SHARE_URL),
      nativeConfig_(MakeToken<JObject>()),
      serverConfig_(MakeToken<JObject>()),
      thirdConfig_(MakeToken<JObject>()) {}

ClientConfig ClientConfig::Load() {
  ClientConfig config;
  const std::optional<std::string> cipherText = LoadTextResource("ClientConfig");
  if (!cipherText) {
    Engine::Log::Error("[ClientConfig] no resource \"ClientConfig\": using the defaults");
    return config;
  }
  // The file may end with a line break an editor added; Base64 itself has no blanks.
  const std::optional<std::string> text =
      TavPlugin::Security::DESUtil::DefaultDecrypt(TrimmedBlanks(*cipherText));
  if (!text) {
    Engine::Log::Error("[ClientConfig] \"ClientConfig\" does not decrypt: using the defaults");
    return config;
  }
  JObjectPtr data = JObject::OptParse(*text, nullptr);
  // Set ignores null silently, so this check is what gets a parse failure logged.
  if (data == nullptr) {
    Engine::Log::Error("[ClientConfig] \"ClientConfig\" is no JSON object: using the defaults");
    return config;
  }
  config.Set(data);
  return config;
}

// The fallbacks are fixed values, not the present ones as in Update: after a VersionCode of 7, a
// second Set without that member brings it back to 0.
void ClientConfig::Set(const JObjectPtr& data) {
  if (data == nullptr) return;
  const JObject& options = *data;
  Version = options["Version"]->OptString();
  VersionCode = options["VersionCode"]->OptInt(0);
  TVMode = options["TVMode"]->OptBool(false);
  Log = options["Log"]->OptBool(false);
  ShowFPS = options["ShowFPS"]->OptBool(false);
}

ClientConfig::JObjectPtr ClientConfig::ToJson() const {
  auto json = MakeToken<JObject>();
  json->Set("TVMode", TVMode);
  json->Set("Log", Log);
  json->Set("ShowFPS", ShowFPS);
  return json;
}

// Validity decides, not presence, so a null in a higher layer does not hide a value below it.
// Callers such as Update use the result with -> directly and rely on getting a token for an absent
// key too.
ClientConfig::JTokenPtr ClientConfig::operator[](std::string_view key) const {
  JTokenPtr third = (*thirdConfig_)[key];
  if (third->IsValid()) return third;
  JTokenPtr server = (*serverConfig_)[key];
  if (server->IsValid()) return server;
  return (*nativeConfig_)[key];
}

void ClientConfig::UpdateNativeConfig(const JObjectPtr& config) {
  UpdateLayer(nativeConfig_, config);
}

void ClientConfig::UpdateServerConfig(const JObjectPtr& config) {
  UpdateLayer(serverConfig_, config);
}

void ClientConfig::UpdateThirdConfig(const JObjectPtr& config) {
  UpdateLayer(thirdConfig_, config);
}

void ClientConfig::UpdateLayer(const JObjectPtr& layer, const JObjectPtr& config) {
  if (config != nullptr) {
    // Merges into the existing object, so keys of earlier updates stay: {"a": 1} followed by {"b":
    // 2} leaves both. The re-read has to come before the listeners, which would otherwise see the
    // old tunables.
    layer->Merge(*config);
    Update();
  }
  // A copy: a listener may remove itself.
  const auto listeners = changeListeners_;
  // A listener removed by an earlier one in this round is still called from the copy, so what it
  // captured must still be alive; one added now is first called at the next update.
  for (const auto& [id, listener] : listeners) {
    Engine::SafeInvoke("a ClientConfig change listener", listener);
  }
}

ClientConfig::ChangeListenerId ClientConfig::AddChangeListener(std::function<void()> listener) {
  const ChangeListenerId id = nextChangeListenerId_++;
  changeListeners_.emplace_back(id, std::move(listener));
  return id;
}

// An unknown id, or one already removed, matches nothing and changes nothing.
void ClientConfig::RemoveChangeListener(ChangeListenerId id) {
  std::erase_if(changeListeners_, [id](const auto& entry) { return entry.first == id; });
}

// Passing a field's present value as the default makes an absent key a no-op: with is_time at 100
// and the key then gone from the layers, it stays 100 and does not return to the initial 240.
void ClientConfig::Update() {
  const ClientConfig& layers = *this;
  TypeName = layers["TypeName"]->OptString(TypeName);
  CanAutoLogin = layers["CanAutoLogin"]->OptBool(CanAutoLogin);
  SupportPay = layers["SupportPay"]->OptBool(SupportPay);
  SupportQuit = layers["SupportQuit"]->OptBool(SupportQuit);
  SupportReview = layers["SupportReview"]->OptBool(SupportReview);
  UseRuvo = layers["UseRuvo"]->OptBool(UseRuvo);
  RuvoAppID = layers["RuvoAppID"]->OptString(RuvoAppID);
  IsKandro = layers["IsKandro"]->OptBool(IsKandro);
  SupportIAP = layers["SupportIAP"]->OptBool(SupportIAP);
  SupportFeedback = layers["SupportFeedback"]->OptBool(SupportFeedback);
  SupportUserCenter = layers["SupportUserCenter"]->OptBool(SupportUserCenter);
  SupportCDKey = layers["SupportCDKey"]->OptBool(SupportCDKey);
  SupportQRCode = layers["SupportQRCode"]->OptBool(SupportQRCode);
  SupportShare = layers["SupportShare"]->OptBool(SupportShare);
  SupportLeaderboard = layers["SupportLeaderboard"]->OptBool(SupportLeaderboard);
  SupportSNS = layers["SupportSNS"]->OptBool(SupportSNS);
  SupportMoreGame = layers["SupportMoreGame"]->OptBool(SupportMoreGame);
  SupportScan = layers["SupportScan"]->OptBool(SupportScan);
  // The default is the constant, not the field, so a share address does not outlive its key.
  // GetArray on the next line takes no default at all, so readers of AdHideTime must check for
  // null.
  ShareURL = layers["share_url"]->OptString(Defines::VANTOR_SHARE_URL);
  AdHideTime = layers["AdHideTime"]->GetArray();
  Reward_IS_Switch = layers["Reward_IS_Switch"]->OptInt(Reward_IS_Switch);
  is_level = layers["is_level"]->OptInt(is_level);
  bgm_id = layers["bgm_id"]->OptInt(bgm_id);
  fail_button_wait = layers["fail_button_wait"]->OptInt(fail_button_wait);
  is_time = layers["is_time"]->OptInt(is_time);
  back_rune_unlock = layers["back_rune_unlock"]->OptInt(back_rune_unlock);
  seek_rune_unlock = layers["seek_rune_unlock"]->OptInt(seek_rune_unlock);
  transform_rune_unlock = layers["transform_rune_unlock"]->OptInt(transform_rune_unlock);
  game_rev_gift = layers["game_rev_gift"]->OptInt(game_rev_gift);
  rate_open = layers["rate_open"]->OptInt(rate_open);
  is_sleep_time = layers["is_sleep_time"]->OptInt(is_sleep_time);
  is_safe_level = layers["is_safe_level"]->OptInt(is_safe_level);
  is_safe_time = layers["is_safe_time"]->OptInt(is_safe_time);
}

}  // namespace GameClient
