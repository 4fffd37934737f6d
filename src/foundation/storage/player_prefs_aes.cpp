/*
 * Keeps preferences encrypted inside the engine's preference store. Typed setters turn their value
 * into text and hand it to SetString, which encrypts it and stores it under the digest of the
 * name. Typed getters go the other way: Find looks up the digest, checks and decrypts the text,
 * and the getter parses it or falls back to the caller's default. No state is kept here; the AES
 * key and the number culture are looked up on each call, so a value reads back correctly only
 * under a matching key and culture.
 */
#include "foundation/storage/player_prefs_aes.h"

#include <cstddef>
#include <utility>

#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "foundation/json/culture_number_parse.h"
#include "foundation/json/general_number_format.h"
#include "foundation/json/number_culture.h"
#include "foundation/security/aes_key.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/base64.h"
#include "foundation/security/md5_util.h"

namespace TavPlugin {
namespace {

using Data::Json::NumberCulture;

constexpr std::string_view kLogTag = "[PlayerPrefsAES]";
constexpr std::size_t kAesBlock = 16;

// Anything we stored is Base64 of whole AES blocks. Checking that first keeps a value changed
// outside the game down to our own single log line instead of an exception or a cipher error.
bool LooksLikeOurCipherText(std::string_view stored) {
  // Decode gives nothing for text that is not Base64. "QUJD" does decode, but to 3 bytes, and 3 %
  // 16 is not 0, so it is turned away too. Zero bytes would pass, which is why Find sorts out the
  // empty text beforehand.
  const auto cipher = Security::Base64::Decode(stored);
  return cipher && cipher->size() % kAesBlock == 0;
}

}  // namespace

std::string PlayerPrefsAES::StoredKey(std::string_view key) {
  return Security::MD5Util::GetMD5(key);
}

std::optional<std::string> PlayerPrefsAES::Find(std::string_view key) {
  const std::string storedKey = StoredKey(key);
  if (storedKey.empty()) return std::nullopt;  // no MD5 in this OpenSSL; logged there
  const std::string stored = Engine::Preferences::Default().GetString(storedKey);
  // Covers a name never stored as well as a stored empty text. It must come before the cipher
  // check, and it logs nothing because neither case is damage.
  if (stored.empty()) return std::nullopt;

  if (!LooksLikeOurCipherText(stored)) {
    Engine::Log::Error("{} the stored value of \"{}\" is damaged; using the default", kLogTag, key);
    return std::nullopt;
  }
  const auto keys = Security::AESKey::Default();
  if (!keys) return std::nullopt;
  std::optional<std::string> text = Security::AESUtil::Decrypt(stored, keys->key, keys->iv);
  // A failed decryption and an empty result are treated alike, so a getter that receives a text
  // can rely on it not being empty.
  if (!text || text->empty()) return std::nullopt;
  return text;
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
  std::optional<std::string> text = Find(key);
  return text ? std::move(*text) : std::string(opt);
}

std::int32_t PlayerPrefsAES::GetInt(std::string_view key, std::int32_t opt) {
  const auto text = Find(key);
  if (!text) return opt;
  // value_or covers a text that is no number, such as "12a", and one too large for the type, such
  // as "99999999999".
  return Data::Json::ParseCultureInt32(*text, NumberCulture::Current()).value_or(opt);
}

std::int64_t PlayerPrefsAES::GetLong(std::string_view key, std::int64_t opt) {
  const auto text = Find(key);
  if (!text) return opt;
  return Data::Json::ParseCultureInt64(*text, NumberCulture::Current()).value_or(opt);
}

float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
  const auto text = Find(key);
  if (!text) return opt;
  return Data::Json::ParseCultureFloat(*text, NumberCulture::Current()).value_or(opt);
}

double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
  const auto text = Find(key);
  if (!text) return opt;
  return Data::Json::ParseCultureDouble(*text, NumberCulture::Current()).value_or(opt);
}

bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
  const auto text = Find(key);
  if (!text) return opt;
  return Data::Json::ParseBoolText(*text).value_or(opt);
}

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
  const std::string storedKey = StoredKey(key);
  // Without a digest every preference would land under the same empty name and overwrite the
  // others. Like the two returns below, this one leaves the value stored earlier as it was.
  if (storedKey.empty()) return;
  const auto keys = Security::AESKey::Default();
  if (!keys) {
    Engine::Log::Error("{} \"{}\" not stored: no default AES key", kLogTag, key);
    return;
  }
  const std::optional<std::string> cipher = Security::AESUtil::Encrypt(value, keys->key, keys->iv);
  if (!cipher) {
    // Never fall back to storing the value in the clear.
    Engine::Log::Error("{} \"{}\" not stored: encryption failed", kLogTag, key);
    return;
  }
  Engine::Preferences::Default().SetString(storedKey, *cipher);
}

// Integer texts have no separators, and every culture of the game writes '-' for minus.
void PlayerPrefsAES::SetInt(std::string_view key, std::int32_t value) {
  SetString(key, std::to_string(value));
}

void PlayerPrefsAES::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
  // The separator must come from the same culture that GetFloat will parse with: 1.5 becomes "1,5"
  // under de-DE, and that reads as 15 once en-US is current.
  SetString(key, Data::Json::FormatGeneralNumber(value, NumberCulture::Current().DecimalSeparator()));
}

void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
  SetString(key, Data::Json::FormatGeneralNumber(value, NumberCulture::Current().DecimalSeparator()));
}

void PlayerPrefsAES::SetBool(std::string_view key, bool value) {
  // These words do not depend on the culture; GetBool reads them with a parser that takes none.
  SetString(key, value ? "True" : "False");
}

}  // namespace TavPlugin
