#pragma once
// What AESKey and DESKey share: reads of a key asset, a key text and an iv text kept outside the
// code (see CipherKeys for where they are looked up). Family names the default asset in its
// DEFAULT_NAME.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/cipher_keys.h"

namespace TavPlugin::Security {

template <typename Family>
class KeyAsset {
 public:
  // Each read looks the asset up again (files are cached by CipherKeys); empty after an error
  // line when it cannot be found.
  static std::optional<std::string> Key(std::string_view resourcePath) {
    return Field(resourcePath, &KeyMaterial::key);
  }
  static std::optional<std::string> IV(std::string_view resourcePath) {
    return Field(resourcePath, &KeyMaterial::iv);
  }
  static std::optional<std::string> DefaultKey() { return Key(Family::DEFAULT_NAME); }
  static std::optional<std::string> DefaultIV() { return IV(Family::DEFAULT_NAME); }

  // Key and iv of the default asset from one lookup, so the two always belong together.
  static std::optional<KeyMaterial> Default() { return CipherKeys::Load(Family::DEFAULT_NAME); }

 private:
  static std::optional<std::string> Field(std::string_view resourcePath, std::string KeyMaterial::*field) {
    auto material = CipherKeys::Load(resourcePath);
    if (!material) return std::nullopt;
    return (*material).*field;
  }
};

}  // namespace TavPlugin::Security
