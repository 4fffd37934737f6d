#pragma once
// Raw deflate streams (RFC 1951: no zlib header, no checksum), as the game-service backend takes
// request bodies even though they travel under "Content-Encoding: deflate". A zlib or gzip
// stream is not a raw one: Inflate refuses it rather than guessing.

#include <cstddef>
#include <optional>

#include "foundation/security/bytes.h"

namespace TavPlugin::Compression {

class RawDeflate {
 public:
  // Largest output Inflate gives by default: a bomb of a few kilobytes stops there.
  static constexpr std::size_t kDefaultInflateLimit = 64 * 1024 * 1024;

  // At zlib's default level. Empty input gives a valid stream of a few bytes.
  static Security::Bytes Deflate(Security::ByteView data);

  // Nothing, after a "[RawDeflate]" line, when the bytes are no complete raw stream, carry bytes
  // after its end, or inflate to more than `limit` bytes.
  static std::optional<Security::Bytes> Inflate(Security::ByteView stream,
                                                std::size_t limit = kDefaultInflateLimit);
};

}  // namespace TavPlugin::Compression
