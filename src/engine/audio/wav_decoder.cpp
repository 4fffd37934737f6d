/*
 * Reads a WAV file in three steps: FindChunks walks the RIFF chunks to locate the format and the
 * samples, CheckFormat refuses what ReadSample has no case for, and DecodeWav converts each sample
 * to float for the clip. The helpers hand back an error text instead of logging, so DecodeWav
 * writes one line with the clip's name. Samples that are cut short still play, with a warning.
 */
#include "engine/audio/wav_decoder.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Higher rates exist only in studio files; a larger number is a corrupt header.
constexpr std::uint32_t kMaxFrequency = 384000;

// WAV is little-endian whatever the machine; reading byte by byte keeps it portable and
// alignment-safe.
std::uint32_t ReadLittle(std::string_view bytes, std::size_t offset, int size) {
  // Starts at the last byte, the most significant: 44 AC in hex becomes 0xAC, then 0xAC44, which
  // is 44100. The caller must have checked that offset + size lies within the bytes, and size may
  // be 4 at most.
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return value;
}

// The format chunk's fields as the file states them; they can be relied on only once CheckFormat
// has passed them. blockAlign is the bytes of one frame, all channels together.
struct Format {
  std::uint16_t encoding = 0;
  int channels = 0;
  std::uint32_t frequency = 0;
  int blockAlign = 0;
  int bits = 0;
};

// What the walk has found so far. data is a view into the caller's bytes, not a copy, so it must
// not outlive them.
struct Chunks {
  std::optional<Format> format;
  std::optional<std::string_view> data;
  bool dataTruncated = false;
};

// The format chunk, or an error text.
std::optional<Format> ParseFormat(std::string_view chunk, std::string& error) {
  if (chunk.size() < 16) {
    error = "its format chunk is too short";
    return std::nullopt;
  }
  Format format;
  format.encoding = static_cast<std::uint16_t>(ReadLittle(chunk, 0, 2));
  format.channels = static_cast<int>(ReadLittle(chunk, 2, 2));
  format.frequency = ReadLittle(chunk, 4, 4);
  format.blockAlign = static_cast<int>(ReadLittle(chunk, 12, 2));
  format.bits = static_cast<int>(ReadLittle(chunk, 14, 2));
  if (format.encoding == kFormatExtensible) {
    // cbSize, valid bits, channel mask, then a GUID whose first two bytes are the real encoding.
    if (chunk.size() < 40) {
      error = "its extensible format chunk is too short";
      return std::nullopt;
    }
    // The 16 basic bytes are followed by 2 + 2 + 4 bytes of extension fields, which puts the GUID
    // at 24. From here on an extensible file is treated like a plain one.
    format.encoding = static_cast<std::uint16_t>(ReadLittle(chunk, 24, 2));
  }
  return format;
}

std::optional<Chunks> FindChunks(std::string_view bytes, std::string& error) {
  Chunks chunks;
  // Skips "RIFF", the 4-byte file size and "WAVE". The size is not read; the walk is bounded by
  // the bytes really there.
  std::size_t offset = 12;
  while (offset + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(offset, 4);
    const std::uint32_t size = ReadLittle(bytes, offset + 4, 4);
    const std::size_t body = offset + 8;
    // Cannot wrap below zero, as the loop condition guarantees the 8 header bytes.
    const std::size_t available = bytes.size() - body;
    if (id == "data") {
      // A size beyond the end is cut to what is there, so a partly written file still gives its
      // samples. A format chunk in the same state is an error.
      chunks.dataTruncated = size > available;
      chunks.data = bytes.substr(body, chunks.dataTruncated ? available : size);
      if (chunks.format) break;  // nothing after the samples matters
    } else if (id == "fmt ") {
      if (size > available) {
        error = "its format chunk is cut off";
        return std::nullopt;
      }
      chunks.format = ParseFormat(bytes.substr(body, size), error);
      if (!chunks.format) return std::nullopt;
    }
    // Nothing can follow a chunk that runs past the end.
    if (size > available) break;
    // A chunk of 5 bytes whose body starts at 20 ends at 25, and the next header is at 26.
    offset = body + size + (size & 1U);  // chunks are padded to an even length
  }
  if (!chunks.format) {
    error = "it has no format chunk";
    return std::nullopt;
  }
  if (!chunks.data) {
    error = "it has no data chunk";
    return std::nullopt;
  }
  return chunks;
}

// Why the format cannot be read, or empty when it can.
std::string CheckFormat(const Format& format) {
  const bool isPcm = format.encoding == kFormatPcm &&
                     (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
  const bool isFloat = format.encoding == kFormatFloat && (format.bits == 32 || format.bits == 64);
  if (!isPcm && !isFloat)
    return fmt::format("its encoding {} with {} bits a sample is not supported", format.encoding,
                       format.bits);
  if (format.channels < 1 || format.channels > AudioClip::kMaxChannels)
    return fmt::format("it has {} channels; only mono and stereo are played", format.channels);
  if (format.frequency == 0 || format.frequency > kMaxFrequency)
    return fmt::format("its rate of {} Hz is not plausible", format.frequency);
  // Also keeps blockAlign above zero, which DecodeWav divides by. Stereo at 16 bits must give 2 *
  // 16 / 8 = 4.
  if (format.blockAlign != format.channels * format.bits / 8)
    return fmt::format("its block size {} does not fit {} channels of {} bits", format.blockAlign,
                       format.channels, format.bits);
  return {};
}

// Expects a format that passed CheckFormat: the default case below takes any other width as 32-bit
// PCM. Integer samples come out from -1.0 to about 1.0, while float samples pass through unscaled.
float ReadSample(std::string_view data, std::size_t offset, const Format& format) {
  if (format.encoding == kFormatFloat) {
    if (format.bits == 32) {
      const std::uint32_t raw = ReadLittle(data, offset, 4);
      float value;
      // Copies the bit pattern; a cast would convert the number instead.
      std::memcpy(&value, &raw, sizeof value);
      return value;
    }
    const std::uint64_t raw =
        ReadLittle(data, offset, 4) | (static_cast<std::uint64_t>(ReadLittle(data, offset + 4, 4)) << 32);
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return static_cast<float>(value);
  }
  switch (format.bits) {
    case 8:  // the one unsigned width: silence is 128
      return (static_cast<float>(static_cast<unsigned char>(data[offset])) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(ReadLittle(data, offset, 2))) / 32768.0f;
    case 24: {
      // Shift the 24 bits to the top of a 32-bit word so the sign comes along.
      const auto value = static_cast<std::int32_t>(ReadLittle(data, offset, 3) << 8);
      // The low byte is zero after the shift, so the division is exact and keeps the sign: FFFFFF
      // in hex becomes -256, then -1.
      return static_cast<float>(value / 256) / 8388608.0f;
    }
    default:
      return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(ReadLittle(data, offset, 4))) /
                                2147483648.0);
  }
}

}  // namespace

bool LooksLikeWav(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

std::unique_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name) {
  if (!LooksLikeWav(bytes)) {
    Log::Error("[Audio] '{}' is not a WAV file: it lacks the RIFF/WAVE header", name);
    return nullptr;
  }
  std::string error;
  const std::optional<Chunks> chunks = FindChunks(bytes, error);
  // FindChunks sets the text when it fails and CheckFormat when it refuses, so one test covers
  // both.
  if (chunks) error = CheckFormat(*chunks->format);
  if (!error.empty()) {
    Log::Error("[Audio] Cannot read WAV '{}': {}", name, error);
    return nullptr;
  }
  const Format& format = *chunks->format;
  const std::string_view data = *chunks->data;
  const std::size_t frameBytes = static_cast<std::size_t>(format.blockAlign);
  // A partial frame at the end is dropped: 10 bytes at 4 a frame make 2 frames.
  const std::size_t frames = data.size() / frameBytes;
  if (frames == 0) {
    Log::Error("[Audio] Cannot read WAV '{}': it holds no samples", name);
    return nullptr;
  }
  if (chunks->dataTruncated)
    Log::Warning("[Audio] WAV '{}' is cut off; playing the {} frames it has", name, frames);

  const std::size_t sampleBytes = static_cast<std::size_t>(format.bits / 8);
  std::vector<float> samples(frames * static_cast<std::size_t>(format.channels));
  // File and clip both interleave the channels, so the order carries over. The last read stays
  // inside data because frames was rounded down.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = ReadSample(data, i * sampleBytes, format);
  return AudioClip::Create(std::move(name), format.channels, static_cast<int>(format.frequency),
                           std::move(samples));
}

}  // namespace Engine
