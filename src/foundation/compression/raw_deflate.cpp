#include "foundation/compression/raw_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/log.h"

namespace TavPlugin::Compression {

namespace {

// Negative window bits select the raw format in zlib; 15 is the full 32 KiB window.
constexpr int kRawWindowBits = -15;
constexpr int kMemLevel = 8;
// zlib counts in uInt; feed large inputs in pieces that fit.
constexpr std::size_t kPiece = 1 << 20;

unsigned PieceOf(std::size_t left) {
  return static_cast<unsigned>(std::min(left, kPiece));
}

}  // namespace

Security::Bytes RawDeflate::Deflate(Security::ByteView data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    Engine::Log::Error("[RawDeflate] zlib cannot start a deflate stream");
    return {};
  }
  Security::Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())) + 16);
  std::size_t inPos = 0;
  int result = Z_OK;
  // Bytef* is not const in older zlib headers; zlib never writes through next_in.
  auto* input = const_cast<Bytef*>(data.data());
  while (result != Z_STREAM_END) {
    if (stream.total_out == out.size()) out.resize(out.size() * 2);
    stream.next_in = input + inPos;
    stream.avail_in = PieceOf(data.size() - inPos);
    std::size_t inBefore = stream.avail_in;
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = PieceOf(out.size() - stream.total_out);
    bool last = data.size() - inPos == inBefore;
    result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
    inPos += inBefore - stream.avail_in;
    if (result == Z_STREAM_ERROR) {
      Engine::Log::Error("[RawDeflate] zlib failed while deflating");
      deflateEnd(&stream);
      return {};
    }
  }
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::optional<Security::Bytes> RawDeflate::Inflate(Security::ByteView data, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kRawWindowBits) != Z_OK) {
    Engine::Log::Error("[RawDeflate] zlib cannot start an inflate stream");
    return std::nullopt;
  }
  Security::Bytes out(std::min<std::size_t>(std::max<std::size_t>(data.size() * 4, 256), limit + 1));
  std::size_t inPos = 0;
  auto* input = const_cast<Bytef*>(data.data());
  int result = Z_OK;
  const char* fault = nullptr;
  while (true) {
    if (stream.total_out == out.size()) {
      if (out.size() > limit) {
        fault = "inflates to more than the limit";
        break;
      }
      out.resize(std::min(out.size() * 2, limit + 1));
    }
    stream.next_in = input + inPos;
    stream.avail_in = PieceOf(data.size() - inPos);
    std::size_t inBefore = stream.avail_in;
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = PieceOf(out.size() - stream.total_out);
    std::size_t outBefore = stream.avail_out;
    result = inflate(&stream, Z_NO_FLUSH);
    std::size_t consumed = inBefore - stream.avail_in;
    inPos += consumed;
    if (result == Z_STREAM_END) break;
    if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_MEM_ERROR) {
      fault = "is no raw deflate stream";
      break;
    }
    // No progress with all input used means the stream stopped before its last block.
    if (consumed == 0 && outBefore == stream.avail_out && inPos == data.size()) {
      fault = "ends before its last block";
      break;
    }
  }
  if (fault == nullptr && stream.total_out > limit) fault = "inflates to more than the limit";
  if (fault == nullptr && inPos != data.size()) fault = "has bytes after its end";
  std::size_t produced = stream.total_out;
  inflateEnd(&stream);
  if (fault != nullptr) {
    Engine::Log::Error("[RawDeflate] the data ({} bytes) {}", data.size(), fault);
    return std::nullopt;
  }
  out.resize(produced);
  return out;
}

}  // namespace TavPlugin::Compression
