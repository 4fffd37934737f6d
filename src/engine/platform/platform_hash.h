#pragma once
// SHA-256 and HMAC-SHA-256 (OpenSSL), enough for deriving device ids.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view data);
Sha256Digest HmacSha256(std::string_view key, std::string_view data);

// Lower-case hexadecimal text of the first `byteCount` bytes (all by default).
std::string ToHex(const Sha256Digest& digest, std::size_t byteCount = 32);

}  // namespace Engine
