/*
 * Computes SHA-256 and HMAC-SHA-256 through OpenSSL's one-call functions and writes digests as
 * lowercase hex. A failure is reported in the log and not in the return value.
 */
#include "engine/platform/platform_hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/log.h"

namespace Engine {

Sha256Digest Sha256(std::string_view data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    Log::Error("[Engine] SHA-256 failed");
  return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  // HMAC takes the key length as an int, hence the cast; the data length stays a size_t.
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes, data.size(), digest.data(),
           &length) == nullptr)
    Log::Error("[Engine] HMAC-SHA-256 failed");
  return digest;
}

std::string ToHex(const Sha256Digest& digest, std::size_t byteCount) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // Asking for more bytes than the digest has gives the whole digest.
  const std::size_t count = byteCount < digest.size() ? byteCount : digest.size();
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // High half first: the byte 0x3A becomes "3a".
    text.push_back(kDigits[digest[i] >> 4]);
    text.push_back(kDigits[digest[i] & 0x0F]);
  }
  return text;
}

}  // namespace Engine
