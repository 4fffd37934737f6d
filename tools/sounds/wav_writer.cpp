/*
 * Builds a whole mono WAV file in a string: a 44-byte header, then the samples, with every number
 * written low byte first whatever the host's byte order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sounds {

namespace {
void Put16(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFFu));
  bytes.push_back(static_cast<char>(value >> 8));
}
void Put32(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
}
}  // namespace

std::string EncodeWav(const Mono& mono) {
  const auto dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
  Put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  Put32(bytes, 16);
  Put16(bytes, 1);  // integer PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, kSampleRate);
  Put32(bytes, kSampleRate * 2);
  Put16(bytes, 2);
  Put16(bytes, 16);
  bytes += "data";
  Put32(bytes, dataBytes);
  for (float sample : mono) {
    // Clamping first keeps loud samples from wrapping round. Full scale is 32767 both ways, and
    // 0.5 becomes 16384.
    const long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
  return bytes;
}

}  // namespace Sounds
