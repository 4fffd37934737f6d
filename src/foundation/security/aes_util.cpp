/*
 * Turns plain data into Base64 cipher text and back, with CbcCipher doing the AES work and zero
 * bytes filling the last block. Encryption pads, encrypts, then encodes; decryption decodes,
 * decrypts, then trims the zeros. The text and byte forms share one helper per direction and
 * differ only in how they convert input and result. The default forms look up their key and iv on
 * each call, then take the text path. A failed step hands an empty optional straight up to the
 * caller.
 */
#include "foundation/security/aes_util.h"

#include "engine/log.h"
#include "foundation/security/aes_key.h"
#include "foundation/security/base64.h"
#include "foundation/security/cbc_cipher.h"
#include "foundation/security/utf8_text.h"

namespace TavPlugin::Security {
namespace {

constexpr std::size_t kBlock = CbcCipher::BlockSize(CipherAlgorithm::Aes);

std::optional<Bytes> EncryptToBytes(ByteView plain, std::string_view key, std::string_view iv) {
  Bytes padded(plain.begin(), plain.end());
  // Rounds up to whole blocks: 5 bytes give (5 + 15) / 16 * 16 = 16, while 16 stay 16 and 0 stays
  // 0. It must come before the cipher call, which refuses a partial block under
  // BlockPadding::None.
  padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  return CbcCipher::Encrypt(CipherAlgorithm::Aes, padded, AsBytes(key), AsBytes(iv), BlockPadding::None);
}

std::optional<Bytes> DecryptFromBase64(std::string_view base64, std::string_view key, std::string_view iv) {
  // Base64 reports its reason here and logs nothing, so this function writes the line; CbcCipher
  // logs its own failures, hence the bare return after Decrypt.
  std::string error;
  auto cipher = Base64::Decode(base64, &error);
  if (!cipher) {
    Engine::Log::Error("[AES] Decrypt failed: the cipher text is not valid Base64 ({})", error);
    return std::nullopt;
  }
  auto plain =
      CbcCipher::Decrypt(CipherAlgorithm::Aes, *cipher, AsBytes(key), AsBytes(iv), BlockPadding::None);
  if (!plain) return std::nullopt;
  // Zero padding cannot be told from plain zero bytes, so all of them go.
  while (!plain->empty() && plain->back() == 0)
    plain->pop_back();
  return plain;
}

// Runs before the data is looked at, so a missing key fails even for an empty text; operation only
// names the caller in the log.
std::optional<KeyMaterial> DefaultKeys(std::string_view operation) {
  auto keys = AESKey::Default();
  if (!keys) Engine::Log::Error("[AES] {} failed: no default AES key is configured", operation);
  return keys;
}

}  // namespace

std::optional<std::string> AESUtil::Encrypt(std::string_view data, std::string_view key,
                                            std::string_view iv) {
  auto cipher = EncryptToBytes(AsBytes(data), key, iv);
  if (!cipher) return std::nullopt;
  return Base64::Encode(*cipher);
}

std::optional<Bytes> AESUtil::Encrypt(ByteView data, std::string_view key, std::string_view iv) {
  auto cipher = EncryptToBytes(data, key, iv);
  if (!cipher) return std::nullopt;
  std::string text = Base64::Encode(*cipher);
  return Bytes(text.begin(), text.end());
}

std::optional<std::string> AESUtil::Decrypt(std::string_view data, std::string_view key,
                                            std::string_view iv) {
  auto plain = DecryptFromBase64(data, key, iv);
  if (!plain) return std::nullopt;
  return Utf8Text::FromBytes(*plain);
}

std::optional<Bytes> AESUtil::Decrypt(ByteView data, std::string_view key, std::string_view iv) {
  return DecryptFromBase64(AsText(data), key, iv);
}

std::optional<std::string> AESUtil::DefaultEncrypt(std::string_view data) {
  auto keys = DefaultKeys("DefaultEncrypt");
  return keys ? Encrypt(data, keys->key, keys->iv) : std::nullopt;
}

std::optional<std::string> AESUtil::DefaultDecrypt(std::string_view data) {
  auto keys = DefaultKeys("DefaultDecrypt");
  return keys ? Decrypt(data, keys->key, keys->iv) : std::nullopt;
}

}  // namespace TavPlugin::Security
