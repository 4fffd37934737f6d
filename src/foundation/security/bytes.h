#pragma once
// The byte types that the ciphers and digests take and give.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace TavPlugin::Security {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text as they stand (our texts are UTF-8 already).
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The same bytes seen as a text, without checking that they are UTF-8.
inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace TavPlugin::Security
