/*
 * Builds WAV files in memory, byte by byte, and checks what DecodeWav makes of them. The builders
 * nest: samples become a data string, Chunk puts an id and a size before a body, Riff puts the
 * file header before the chunks, and Wav joins one format chunk and one data chunk. A default
 * WavSpec describes a valid 16-bit mono file at 8000 Hz, so a case names only what it changes.
 * Fault cases check the captured log as well as the null result.
 */
#include "engine/audio/wav_decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

// Appends the low size bytes of value, lowest byte first, whatever the byte order of the host:
// 0xFFFE with size 2 gives FE, FF. The size must not exceed 4, because shifting a 32-bit value by
// 32 is undefined.
void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

struct WavSpec {
  std::uint16_t encoding = 1;
  int channels = 1;
  std::uint32_t rate = 8000;
  int bits = 16;
  bool extensible = false;
  // A negative value means "work it out from channels and bits"; zero or more is written as it
  // stands, so a case can claim 3 where 16-bit mono needs 2.
  int blockAlignOverride = -1;
};

std::string FormatChunk(const WavSpec& spec) {
  std::string chunk;
  // Integer division: 16-bit stereo gives 4, while 12-bit mono gives 1 and 4-bit mono gives 0. The
  // last two occur only in cases that expect an error about the encoding or the bits.
  const int blockAlign =
      spec.blockAlignOverride >= 0 ? spec.blockAlignOverride : spec.channels * spec.bits / 8;
  Put(chunk, spec.extensible ? 0xFFFEU : spec.encoding, 2);
  Put(chunk, static_cast<std::uint32_t>(spec.channels), 2);
  Put(chunk, spec.rate, 4);
  Put(chunk, spec.rate * static_cast<std::uint32_t>(blockAlign), 4);
  Put(chunk, static_cast<std::uint32_t>(blockAlign), 2);
  Put(chunk, static_cast<std::uint32_t>(spec.bits), 2);
  // The plain chunk ends here at 16 bytes; the extension brings it to 40. The short-chunk cases
  // below cut these two lengths to 12 and 30.
  if (spec.extensible) {
    Put(chunk, 22, 2);                                     // extension size
    Put(chunk, static_cast<std::uint32_t>(spec.bits), 2);  // valid bits
    Put(chunk, 0, 4);                                      // channel mask
    Put(chunk, spec.encoding, 2);                          // the sub-format GUID starts with the encoding
    // Fills the GUID up to 16 bytes, so that the extension holds the 2 + 4 + 16 = 22 bytes
    // declared above.
    chunk.append(14, '\x10');
  }
  return chunk;
}

// Takes the declared size apart from the body, so that a test can claim more bytes than follow.
std::string Chunk(std::string_view id, std::string_view body, std::uint32_t declaredSize) {
  std::string chunk(id);
  Put(chunk, declaredSize, 4);
  chunk.append(body);
  // RIFF chunks start at even offsets, and the pad byte is not counted in the size: a body of 3
  // bytes declares 3 and takes up 4. A chunk with a false size gets no pad, so its bytes simply
  // end.
  if (body.size() % 2 == 1 && declaredSize == body.size()) chunk.push_back('\0');
  return chunk;
}
std::string Chunk(std::string_view id, std::string_view body) {
  return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

std::string Riff(const std::string& chunks) {
  std::string bytes = "RIFF";
  // The RIFF size also counts the four bytes of "WAVE".
  Put(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
  return bytes + "WAVE" + chunks;
}

std::string Wav(const WavSpec& spec, const std::string& data) {
  return Riff(Chunk("fmt ", FormatChunk(spec)) + Chunk("data", data));
}

// The cast wraps negative values, and Put keeps the low two bytes, which are the 16-bit two's
// complement: -32768 becomes 00 80.
std::string Samples16(std::initializer_list<int> values) {
  std::string data;
  for (int value : values)
    Put(data, static_cast<std::uint32_t>(value), 2);
  return data;
}

std::string Float32(std::initializer_list<float> values) {
  std::string data;
  for (float value : values) {
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    Put(data, raw, 4);
  }
  return data;
}

std::string Float64(std::initializer_list<double> values) {
  std::string data;
  for (double value : values) {
    std::uint64_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    // Put handles at most four bytes, so the low half goes first and the high half after it,
    // making eight little-endian bytes.
    Put(data, static_cast<std::uint32_t>(raw), 4);
    Put(data, static_cast<std::uint32_t>(raw >> 32), 4);
  }
  return data;
}

std::vector<float> ToVector(std::span<const float> samples) {
  return {samples.begin(), samples.end()};
}

// Integers are divided by half their range, and 8-bit samples are first shifted down by 128: 0xC0
// is 192, and (192 - 128) / 128 = 0.5. The 24-bit bytes 00 00 40 are 0x400000, again 0.5. The
// expected values are exact in a float, so they are compared without a tolerance.
TEST(WavDecoderTest, DecodesEverySampleEncodingToFloat) {
  const struct {
    const char* name;
    WavSpec spec;
    std::string data;
    std::vector<float> expected;
  } cases[] = {
      {"8-bit unsigned",
       {.bits = 8},
       std::string{'\x80', '\xC0', '\x00', '\xFF'},
       {0.0f, 0.5f, -1.0f, 127.0f / 128}},
      {"16-bit", {.bits = 16}, Samples16({0, 16384, -32768, 32767}), {0.0f, 0.5f, -1.0f, 32767.0f / 32768}},
      {"24-bit",
       {.bits = 24},
       std::string{'\x00', '\x00', '\x40', '\x00', '\x00', '\x80', '\xFF', '\xFF', '\xFF'},
       {0.5f, -1.0f, -1.0f / 8388608}},
      {"32-bit integer",
       {.bits = 32},
       std::string{'\x00', '\x00', '\x00', '\x40', '\x00', '\x00', '\x00', '\x80'},
       {0.5f, -1.0f}},
      {"32-bit float", {.encoding = 3, .bits = 32}, Float32({0.25f, -0.75f}), {0.25f, -0.75f}},
      {"64-bit float", {.encoding = 3, .bits = 64}, Float64({0.25, -0.75}), {0.25f, -0.75f}},
      {"extensible 16-bit", {.bits = 16, .extensible = true}, Samples16({16384}), {0.5f}},
      {"extensible float", {.encoding = 3, .bits = 32, .extensible = true}, Float32({-0.5f}), {-0.5f}},
      {"non-finite float is silenced", {.encoding = 3, .bits = 32}, Float32({0.5f, INFINITY}), {0.5f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = DecodeWav(Wav(c.spec, c.data), "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(ToVector(clip->Data()), c.expected);
  }
}

// Samples() counts frames, not single values: four values in two channels are 2 frames, and the
// length follows from the frames. Data() stays interleaved, left before right.
TEST(WavDecoderTest, StereoKeepsChannelOrderAndCountsFrames) {
  const auto clip = DecodeWav(Wav({.channels = 2, .rate = 44100}, Samples16({16384, -16384, 0, 8192})), "s");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_EQ(clip->Samples(), 2);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 44100);
  EXPECT_EQ(ToVector(clip->Data()), (std::vector<float>{0.5f, -0.5f, 0.0f, 0.25f}));
}

TEST(WavDecoderTest, SkipsOtherChunksInAnyOrder) {
  const std::string fmt = Chunk("fmt ", FormatChunk({}));
  const std::string data = Chunk("data", Samples16({16384}));
  const std::string list = Chunk("LIST", "odd");  // odd length: padded to even
  // With the data ahead of the format, samples cannot be converted at the moment their chunk is
  // met. With the odd list in front, skipping 3 bytes without the pad would miss the start of the
  // next chunk.
  for (const std::string& body : {list + fmt + data, fmt + list + data, data + fmt, fmt + data + list}) {
    const auto clip = DecodeWav(Riff(body), "x");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(ToVector(clip->Data()), std::vector<float>{0.5f});
  }
}

TEST(WavDecoderTest, BrokenFilesGiveNullAndSayWhy) {
  const std::string goodFmt = Chunk("fmt ", FormatChunk({}));
  const std::string goodData = Chunk("data", Samples16({1, 2}));
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"empty", "", "not a WAV file"},
      {"not RIFF", "RIFX" + Riff(goodFmt + goodData).substr(4), "not a WAV file"},
      {"header cut off", Riff(goodFmt + goodData).substr(0, 10), "not a WAV file"},
      {"no format chunk", Riff(goodData), "no format chunk"},
      {"no data chunk", Riff(goodFmt), "no data chunk"},
      {"short format chunk", Riff(Chunk("fmt ", FormatChunk({}).substr(0, 12)) + goodData), "too short"},
      {"format chunk cut off", Riff(goodFmt).substr(0, 30), "cut off"},
      {"short extensible chunk",
       Riff(Chunk("fmt ", FormatChunk({.extensible = true}).substr(0, 30)) + goodData), "too short"},
      {"ADPCM", Wav({.encoding = 2, .bits = 4}, "\x01\x02"), "encoding 2"},
      {"12-bit PCM", Wav({.bits = 12}, "\x01\x02"), "12 bits"},
      {"16-bit float", Wav({.encoding = 3, .bits = 16}, "\x01\x02"), "encoding 3"},
      {"no channels", Wav({.channels = 0}, goodData), "0 channels"},
      {"six channels", Wav({.channels = 6}, std::string(12, '\0')), "6 channels"},
      {"rate 0", Wav({.rate = 0}, Samples16({1})), "0 Hz"},
      {"absurd rate", Wav({.rate = 4000000}, Samples16({1})), "4000000 Hz"},
      {"block size wrong", Wav({.blockAlignOverride = 3}, Samples16({1})), "block size 3"},
      {"no samples", Wav({}, ""), "no samples"},
      {"less than a frame", Wav({.channels = 2}, Samples16({1})), "no samples"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so that a line logged by an earlier case cannot satisfy this
    // one.
    LogCapture log;
    EXPECT_EQ(DecodeWav(c.bytes, "broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken")) << "the line names the clip";
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "nothing logged" : log.Lines().back().text);
  }
}

TEST(WavDecoderTest, CutOffDataKeepsTheWholeFramesWithAWarning) {
  // Declares 8 frames of stereo, holds 2.5.
  const std::string data = Samples16({16384, 0, 0, 16384, 8192});
  // 32 bytes are 8 frames of 2 channels and 2 bytes; the body has 10 bytes, so 2 frames are kept
  // and the lone 8192 is dropped.
  const std::string bytes = Riff(Chunk("fmt ", FormatChunk({.channels = 2})) + Chunk("data", data, 32));
  LogCapture log;
  const auto clip = DecodeWav(bytes, "partial");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Samples(), 2);
  EXPECT_EQ(ToVector(clip->Data()), (std::vector<float>{0.5f, 0.0f, 0.0f, 0.5f}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains("cut off"));
}

}  // namespace
}  // namespace Engine
