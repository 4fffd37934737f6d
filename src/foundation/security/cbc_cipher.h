#pragma once
// Block ciphers in CBC mode over raw bytes: the one place that talks to OpenSSL's cipher API.
// AESUtil and DESUtil build their texts, key derivation and padding rules on top of it.
//
// Every failure (wrong key or iv length, a cipher text that is not whole blocks, PKCS #7
// padding that does not check out, DES missing from OpenSSL) logs one error line tagged "[AES]"
// or "[DES]" and gives an empty result. Keys, ivs and data never appear in the log.

#include <cstddef>
#include <optional>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

enum class CipherAlgorithm {
  Aes,  // the key's length picks AES-128, -192 or -256 (16, 24 or 32 bytes); 16-byte blocks
  Des,  // 8-byte key (parity bits ignored, weak and semi-weak keys refused); 8-byte blocks
};

enum class BlockPadding {
  None,   // the data must be whole blocks already, and decryption removes nothing
  Pkcs7,  // always 1 to a full block of padding bytes, each holding the padding's length
};

class CbcCipher {
 public:
  static constexpr std::size_t BlockSize(CipherAlgorithm algorithm) {
    return algorithm == CipherAlgorithm::Aes ? 16 : 8;
  }

  static std::optional<Bytes> Encrypt(CipherAlgorithm algorithm, ByteView data, ByteView key, ByteView iv,
                                      BlockPadding padding);
  static std::optional<Bytes> Decrypt(CipherAlgorithm algorithm, ByteView data, ByteView key, ByteView iv,
                                      BlockPadding padding);

  // False when this OpenSSL offers no DES-CBC (its "legacy" provider is missing); the DES
  // operations then fail with a log line saying so.
  static bool DesAvailable();
};

}  // namespace TavPlugin::Security
