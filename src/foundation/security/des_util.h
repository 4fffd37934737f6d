#pragma once
// DES-CBC text and byte ciphers with PKCS #7 padding, the family of the client config and the
// patch index. Not AES's twin: the padding always adds 1 to 8 bytes (the empty text encrypts to
// one block) and is checked and removed on decryption.
//
// Key and iv are texts of 8 ASCII characters each, one byte per character; a character outside
// ASCII is refused rather than turned into "?", which would quietly weaken the key. DES ignores
// the lowest bit of every key byte, so key texts that differ only there ("tstKey#8" and
// "tstKey#9") are one key: an ASCII key holds at most 48 bits that count.
//
// Every failure (bad Base64, not whole blocks, padding that does not check out, a wrong key or
// iv, DES missing from OpenSSL, no default key configured) logs one "[DES]" error line and gives
// an empty result. A wrong key or iv fails on the padding or, rarely, yields other bytes.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/bytes.h"

namespace TavPlugin::Security {

class DESUtil {
 public:
  // Text forms: UTF-8 plain text, Base64 cipher text (standard alphabet, "=" padding, one line).
  // Ill-formed UTF-8 in decrypted bytes becomes U+FFFD.
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key, std::string_view iv);

  // Byte forms: raw cipher bytes in and out, no Base64.
  static std::optional<Bytes> Encrypt(ByteView bytes, std::string_view key, std::string_view iv);
  static std::optional<Bytes> Decrypt(ByteView bytes, std::string_view key, std::string_view iv);

  // The same with the key and iv of the "DESKey" asset.
  static std::optional<std::string> DefaultEncrypt(std::string_view text);
  static std::optional<std::string> DefaultDecrypt(std::string_view text);
  static std::optional<Bytes> DefaultEncrypt(ByteView bytes);
  static std::optional<Bytes> DefaultDecrypt(ByteView bytes);
};

}  // namespace TavPlugin::Security
