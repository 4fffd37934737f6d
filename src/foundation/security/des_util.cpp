#include "foundation/security/des_util.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/security/base64.h"
#include "foundation/security/cbc_cipher.h"
#include "foundation/security/des_key.h"
#include "foundation/security/utf8_text.h"

namespace TavPlugin::Security {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<Bytes> Run(bool encrypt, ByteView data, std::string_view key, std::string_view iv) {
  if (!IsAscii(key) || !IsAscii(iv)) {
    Engine::Log::Error("[DES] {} failed: the {} holds a character outside ASCII",
                       encrypt ? "Encrypt" : "Decrypt", IsAscii(key) ? "iv" : "key");
    return std::nullopt;
  }
  return encrypt
             ? CbcCipher::Encrypt(CipherAlgorithm::Des, data, AsBytes(key), AsBytes(iv), BlockPadding::Pkcs7)
             : CbcCipher::Decrypt(CipherAlgorithm::Des, data, AsBytes(key), AsBytes(iv), BlockPadding::Pkcs7);
}

std::optional<KeyMaterial> DefaultKeys(std::string_view operation) {
  auto keys = DESKey::Default();
  if (!keys) Engine::Log::Error("[DES] {} failed: no default DES key is configured", operation);
  return keys;
}

}  // namespace

std::optional<std::string> DESUtil::Encrypt(std::string_view text, std::string_view key,
                                            std::string_view iv) {
  auto cipher = Run(true, AsBytes(text), key, iv);
  if (!cipher) return std::nullopt;
  return Base64::Encode(*cipher);
}

std::optional<std::string> DESUtil::Decrypt(std::string_view text, std::string_view key,
                                            std::string_view iv) {
  std::string error;
  auto cipher = Base64::Decode(text, &error);
  if (!cipher) {
    Engine::Log::Error("[DES] Decrypt failed: the cipher text is not valid Base64 ({})", error);
    return std::nullopt;
  }
  auto plain = Run(false, *cipher, key, iv);
  if (!plain) return std::nullopt;
  return Utf8Text::FromBytes(*plain);
}

std::optional<Bytes> DESUtil::Encrypt(ByteView bytes, std::string_view key, std::string_view iv) {
  return Run(true, bytes, key, iv);
}

std::optional<Bytes> DESUtil::Decrypt(ByteView bytes, std::string_view key, std::string_view iv) {
  return Run(false, bytes, key, iv);
}

std::optional<std::string> DESUtil::DefaultEncrypt(std::string_view text) {
  auto keys = DefaultKeys("DefaultEncrypt");
  return keys ? Encrypt(text, keys->key, keys->iv) : std::nullopt;
}

std::optional<std::string> DESUtil::DefaultDecrypt(std::string_view text) {
  auto keys = DefaultKeys("DefaultDecrypt");
  return keys ? Decrypt(text, keys->key, keys->iv) : std::nullopt;
}

std::optional<Bytes> DESUtil::DefaultEncrypt(ByteView bytes) {
  auto keys = DefaultKeys("DefaultEncrypt");
  return keys ? Encrypt(bytes, keys->key, keys->iv) : std::nullopt;
}

std::optional<Bytes> DESUtil::DefaultDecrypt(ByteView bytes) {
  auto keys = DefaultKeys("DefaultDecrypt");
  return keys ? Decrypt(bytes, keys->key, keys->iv) : std::nullopt;
}

}  // namespace TavPlugin::Security
