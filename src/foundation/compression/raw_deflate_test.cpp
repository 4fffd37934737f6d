#include "foundation/compression/raw_deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace TavPlugin::Compression {
namespace {

using Security::Bytes;

Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Bytes that compress poorly, so a large input really crosses zlib's piece sizes.
Bytes Noise(std::size_t size) {
  Bytes out(size);
  std::uint32_t x = 2463534242u;
  for (auto& byte : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    byte = static_cast<std::uint8_t>(x);
  }
  return out;
}

// zlib's own one-shot inflate with the given window bits: an independent reader of the format.
bool ZlibInflates(const Bytes& stream, int windowBits, const Bytes& expected) {
  z_stream z{};
  if (inflateInit2(&z, windowBits) != Z_OK) return false;
  Bytes out(expected.size() + 64);
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  inflateEnd(&z);
  return result == Z_STREAM_END && out == expected;
}

Bytes ZlibWrapped(const Bytes& data, int windowBits) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  Bytes out(deflateBound(&z, data.size()) + 32);
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

TEST(RawDeflate, RoundTripsAndWritesTheRawFormatThatZlibReads) {
  struct Case {
    const char* name;
    Bytes data;
  };
  const Case cases[] = {
      {"empty", {}},
      {"json body", BytesOf(R"({"P":{"logs":[{"type":"open","sid":"ab"}],"time":1700000000}})")},
      {"noise across several pieces", Noise(3 * 1024 * 1024 + 17)},
      {"long run", Bytes(5 * 1024 * 1024, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes stream = RawDeflate::Deflate(c.data);
    ASSERT_FALSE(stream.empty());
    auto back = RawDeflate::Inflate(stream);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.data);
    EXPECT_TRUE(ZlibInflates(stream, -15, c.data)) << "not a raw stream zlib can read";
    EXPECT_FALSE(ZlibInflates(stream, 15, c.data)) << "carries a zlib header";
  }
}

TEST(RawDeflate, ReadsAStoredBlockWrittenByHand) {
  // Final stored block: header bit, length 5 and its complement, then the bytes.
  const Bytes stream = {0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o'};
  auto back = RawDeflate::Inflate(stream);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, BytesOf("hello"));
}

TEST(RawDeflate, RefusesWhatIsNoCompleteRawStream) {
  const Bytes data = BytesOf(std::string(2000, 'a') + "tail of the body");
  Bytes raw = RawDeflate::Deflate(data);
  Bytes truncated(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(raw.size() / 2));
  Bytes trailing = raw;
  trailing.push_back(0x00);
  struct Case {
    const char* name;
    Bytes stream;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"zlib stream", ZlibWrapped(data, 15)},
      {"gzip stream", ZlibWrapped(data, 31)},
      {"cut in half", truncated},
      {"bytes after the end", trailing},
      {"text", BytesOf("not compressed at all")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(RawDeflate::Inflate(c.stream).has_value());
  }
}

TEST(RawDeflate, StopsAtTheOutputLimit) {
  Bytes stream = RawDeflate::Deflate(Bytes(100000, 'z'));
  EXPECT_FALSE(RawDeflate::Inflate(stream, 99999).has_value());
  auto exact = RawDeflate::Inflate(stream, 100000);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->size(), 100000u);
}

}  // namespace
}  // namespace TavPlugin::Compression
