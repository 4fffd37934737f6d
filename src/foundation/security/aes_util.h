#pragma once
// AES-CBC text and byte ciphers with zero padding, the family of the encrypted preferences and
// the websocket frames.
//
// Key and iv are texts whose UTF-8 bytes are the key (16, 24 or 32 bytes: AES-128, -192, -256)
// and the iv (16 bytes). Plain data is padded with zero bytes up to the next 16-byte boundary,
// and not at all when it is whole blocks already, so the empty text encrypts to the empty text.
// Decryption removes no padding as such but drops every trailing zero byte: plain data that ends
// in zero bytes loses them, and a plain text of zero bytes only comes back empty.
//
// Cipher texts are Base64 (standard alphabet, "=" padding, no line breaks). Every failure (bad
// Base64, not whole blocks, a wrong key or iv length, no default key configured) logs one
// "[AES]" error line and gives an empty result.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class AESUtil {
 public:
  // The Base64 text of the cipher text of data's UTF-8 bytes.
  static std::optional<std::string> Encrypt(std::string_view data, std::string_view key, std::string_view iv);
  // The UTF-8 bytes of the same Base64 text (not the raw cipher bytes).
  static std::optional<Bytes> Encrypt(ByteView data, std::string_view key, std::string_view iv);

  // Takes a Base64 text; ill-formed UTF-8 in the plain bytes (a wrong key) becomes U+FFFD.
  static std::optional<std::string> Decrypt(std::string_view data, std::string_view key, std::string_view iv);
  // Takes the UTF-8 bytes of a Base64 text and gives the plain bytes.
  static std::optional<Bytes> Decrypt(ByteView data, std::string_view key, std::string_view iv);

  // The text forms with the key and iv of the "AESKey" asset.
  static std::optional<std::string> DefaultEncrypt(std::string_view data);
  static std::optional<std::string> DefaultDecrypt(std::string_view data);
};

}  // namespace TavPlugin::Security
