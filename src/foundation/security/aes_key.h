#pragma once
// The AES family's key assets: a key text and an iv text, kept outside the code (see
// CipherKeys for where they are looked up). DEFAULT_NAME is the asset that every text this
// system stores under "the default AES key" is written and read with.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/cipher_keys.h"

namespace TavPlugin::Security {

class AESKey {
 public:
  static constexpr std::string_view DEFAULT_NAME = "AESKey";

  // Each read looks the asset up again (files are cached by CipherKeys); empty after an error
  // line when it cannot be found.
  static std::optional<std::string> Key(std::string_view resourcePath) {
    return Field(resourcePath, &KeyMaterial::key);
  }
  static std::optional<std::string> IV(std::string_view resourcePath) {
    return Field(resourcePath, &KeyMaterial::iv);
  }
  static std::optional<std::string> DefaultKey() { return Key(DEFAULT_NAME); }
  static std::optional<std::string> DefaultIV() { return IV(DEFAULT_NAME); }

  // Key and iv of the default asset from one lookup, so the two always belong together.
  static std::optional<KeyMaterial> Default() { return CipherKeys::Load(DEFAULT_NAME); }

 private:
  static std::optional<std::string> Field(std::string_view resourcePath, std::string KeyMaterial::*field) {
    auto material = CipherKeys::Load(resourcePath);
    if (!material) return std::nullopt;
    return (*material).*field;
  }
};

}  // namespace TavPlugin::Security
