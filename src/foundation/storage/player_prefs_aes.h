#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TavPlugin {

// Preferences that neither their names nor their values give away: a layer over the engine's
// stored preferences (Engine::Preferences::Default()). A preference is kept under the MD5 digest
// of its name (32 lower-case hex digits of the name's UTF-8 bytes; names differing only in case
// are different preferences) and its value as AES text (Base64 of AES-CBC with zero padding)
// under the default AES key.
//
// Values are texts: numbers are written and read in the current number culture
// (Data::Json::NumberCulture::Current(), which the language installs), so a value written under
// one language is read under the language current when it is read. Integers are plain decimal
// digits; floats keep 7 significant digits and doubles 15 ("1,5" under de-DE); bools are
// "True"/"False" and read back in any letter case.
//
// A getter answers the caller's default when nothing is stored, the stored text is empty (so
// SetString("") reads back as the default), or the text does not parse as the type asked for.
// A stored value that is not cipher text (changed outside the game) also reads as the default,
// with one "[PlayerPrefsAES]" error line. Without a default AES key nothing is stored and every
// getter answers its default (the key lookup logs why).
//
// Writes reach the device when the engine saves its preferences; this layer never saves, and it
// offers no delete and no existence test. Main thread only.
class PlayerPrefsAES {
 public:
  static std::string GetString(std::string_view key, std::string_view opt = {});
  static std::int32_t GetInt(std::string_view key, std::int32_t opt = 0);
  static std::int64_t GetLong(std::string_view key, std::int64_t opt = 0);
  static float GetFloat(std::string_view key, float opt = 0);
  static double GetDouble(std::string_view key, double opt = 0);
  static bool GetBool(std::string_view key, bool opt = false);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
  static void SetBool(std::string_view key, bool value);

  // The name under which the preference `key` is stored.
  static std::string StoredKey(std::string_view key);

 private:
  // The decrypted text, or nothing when absent, empty or not decryptable.
  static std::optional<std::string> Find(std::string_view key);
};

}  // namespace TavPlugin
