/*
 * Builds a NativeScript from JSON, starting from the defaults and overwriting just the members
 * that read well. DefaultNativeScriptPath picks the file, LoadNativeScript checks and reads it,
 * and ParseNativeScript hands each member to the reader for its kind. Problems are logged as
 * warnings and leave defaults in place, so a caller gets a usable script either way. The entries
 * of "Purchases" are interpreted later, when PurchaseOutcomeOf is asked about a store id.
 */
#include "platform/desktop/native_script.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "foundation/json/j_token.h"

namespace Platform::Desktop {
namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JObjectPtr;
using TavPlugin::Data::Json::JToken;

constexpr std::uintmax_t kMaxScriptBytes = 1024 * 1024;

// Returns void so that a reader can log and leave in one return statement.
void WrongKind(std::string_view key, std::string_view wanted) {
  Engine::Log::Warning("[Native] script member \"{}\" is not {}; the default answer stays", key, wanted);
}

// Each reader leaves `out` alone when the member is absent or of another kind.
void ReadText(const JObject& script, std::string_view key, std::string& out) {
  const JToken* token = script.Find(key);
  if (token == nullptr) return;
  if (!token->IsString()) return WrongKind(key, "a text");
  out = token->AsString();
}

void ReadBool(const JObject& script, std::string_view key, bool& out) {
  const JToken* token = script.Find(key);
  if (token == nullptr) return;
  if (!token->IsBool()) return WrongKind(key, "true or false");
  out = token->AsBool();
}

// A JSON null is accepted as "none" for the members whose default is none.
void ReadObject(const JObject& script, std::string_view key, JObjectPtr& out, bool nullAllowed) {
  const JToken* token = script.Find(key);
  if (token == nullptr) return;
  if (nullAllowed && token->IsNull()) {
    out = nullptr;
    return;
  }
  if (!token->IsObject()) return WrongKind(key, "an object");
  // The script keeps a copy of its own rather than the object inside the parsed tree.
  out = token->AsObject()->Copy();
}

// A number of seconds, 0 or more and finite.
void ReadSeconds(const JObject& script, std::string_view key, std::optional<double>& out) {
  const JToken* token = script.Find(key);
  if (token == nullptr) return;
  // A value that is not a number becomes -1, so the range check below turns it away together with
  // real negatives.
  const double seconds = token->IsNumber() ? token->AsDouble() : -1.0;
  // Written as a negated comparison so that NaN, which compares false with everything, is rejected
  // too; isfinite then stops infinity.
  if (!(seconds >= 0.0) || !std::isfinite(seconds)) return WrongKind(key, "a number of seconds");
  out = seconds;
}

void ReadOutcome(const JObject& script, std::string_view key, AdOutcome& out) {
  const JToken* token = script.Find(key);
  if (token == nullptr) return;
  // A value that is not a string becomes an empty word, which matches no outcome and ends in the
  // warning.
  const std::string word = token->IsString() ? token->AsString() : std::string();
  if (word == "finished") {
    out = AdOutcome::Finished;
  } else if (word == "cancelled") {
    out = AdOutcome::Cancelled;
  } else if (word == "failed") {
    out = AdOutcome::Failed;
  } else {
    WrongKind(key, "\"finished\", \"cancelled\" or \"failed\"");
  }
}

// true and false stand for a purchase that is bought or fails, as older scripts wrote them.
std::optional<PurchaseOutcome> PurchaseOutcomeFrom(const JToken& token) {
  if (token.IsBool()) return token.AsBool() ? PurchaseOutcome::Finished : PurchaseOutcome::Failed;
  const std::string word = token.IsString() ? token.AsString() : std::string();
  if (word == "finished") return PurchaseOutcome::Finished;
  if (word == "cancelled") return PurchaseOutcome::Cancelled;
  if (word == "failed") return PurchaseOutcome::Failed;
  // An unknown word is left to the caller: PurchaseOutcomeOf turns it into Failed, while
  // ParseNativeScript logs it and keeps the default.
  return std::nullopt;
}

}  // namespace

// These four objects start empty instead of null, so they can be used without a check; loginData
// and login stay null to mean none.
NativeScript::NativeScript()
    : config(std::make_shared<JObject>()),
      deviceInfo(std::make_shared<JObject>()),
      purchases(std::make_shared<JObject>()),
      prices(std::make_shared<JObject>()) {}

PurchaseOutcome NativeScript::PurchaseOutcomeOf(std::string_view storeId) const {
  const JToken* answer = purchases->Find(storeId);
  // The "*" entry is consulted just when the id has no entry of its own. With {"a": false, "*":
  // true}, "a" fails and "b" is bought.
  if (answer == nullptr) answer = purchases->Find("*");
  // An entry with an unknown word counts as Failed and does not fall through to "*".
  return answer != nullptr ? PurchaseOutcomeFrom(*answer).value_or(PurchaseOutcome::Failed)
                           : PurchaseOutcome::Failed;
}

NativeScript ParseNativeScript(std::string_view text) {
  NativeScript result;
  const auto token = JToken::OptParse(text);
  // Text that did not parse and JSON of another kind both end up as a null script, so one check
  // covers them.
  const JObjectPtr script = token ? token->GetObject() : nullptr;
  if (!script) {
    Engine::Log::Warning("[Native] the scripted answers are not a JSON object; default answers apply");
    return result;
  }
  // Passing false makes a JSON null count as the wrong kind, which keeps config from ever becoming
  // null; "LoginData" and "Login" pass true because null is a valid answer there.
  ReadObject(*script, "Config", result.config, false);
  ReadObject(*script, "LoginData", result.loginData, true);
  ReadText(*script, "ChannelName", result.channelName);
  ReadText(*script, "PkgType", result.pkgType);
  ReadText(*script, "DeviceID", result.deviceId);
  ReadObject(*script, "DeviceInfo", result.deviceInfo, false);
  ReadBool(*script, "VideoReady", result.videoReady);
  ReadOutcome(*script, "Video", result.video);
  ReadOutcome(*script, "Inter", result.inter);
  ReadObject(*script, "Purchases", result.purchases, false);
  if (const JToken* restore = script->Find("Restore"); restore != nullptr) {
    // The optional is unpacked here so that an unknown word leaves restore as it was and is
    // logged.
    if (auto outcome = PurchaseOutcomeFrom(*restore)) {
      result.restore = *outcome;
    } else {
      WrongKind("Restore", "true, false, \"finished\", \"cancelled\" or \"failed\"");
    }
  }
  ReadBool(*script, "SubscriptionAvailable", result.subscriptionAvailable);
  ReadObject(*script, "Prices", result.prices, false);
  ReadObject(*script, "Login", result.login, true);
  ReadBool(*script, "DuplicateAnswers", result.duplicateAnswers);
  ReadSeconds(*script, "VideoSeconds", result.videoSeconds);
  return result;
}

NativeScript LoadNativeScript(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload reports a missing file through error instead of throwing. Checking the
  // size first also keeps an oversized file from being read into memory.
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    Engine::Log::Warning("[Native] no scripted answers at {}; default answers apply", file.string());
    return {};
  }
  // A file of exactly 1048576 bytes still passes.
  if (size > kMaxScriptBytes) {
    Engine::Log::Warning("[Native] {} is larger than 1 MiB; default answers apply", file.string());
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The stream is false here when the file could not be opened, even though its size could be
  // read.
  if (!in) {
    Engine::Log::Warning("[Native] could not read {}; default answers apply", file.string());
    return {};
  }
  return ParseNativeScript(text.str());
}

std::filesystem::path DefaultNativeScriptPath() {
  const char* fromEnvironment = std::getenv("GAME_NATIVE_SCRIPT");
  // A variable set to an empty string counts as unset.
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return Engine::Application::ResourcesFolder() / "Desktop" / "native_script.json";
}

}  // namespace Platform::Desktop
