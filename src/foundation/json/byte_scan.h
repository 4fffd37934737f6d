#pragma once
// Word-at-a-time tests over text, for the reader's and writer's string loops: eight bytes are
// checked with a few integer operations instead of one branch each.

#include <bit>
#include <cstdint>
#include <cstring>

namespace TavPlugin::Data::Json::Detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The index of the first byte (in memory order) a test above marked. The tests can also mark a
// byte after a true one, never before, so the first mark is exact. Where the word is not loaded
// little-endian, 0: the caller's byte loop then finds the byte.
inline int FirstMarkedByte(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::countr_zero(marks) / 8;
  } else {
    return 0;
  }
}

// Non-zero when some byte of the word is zero.
inline std::uint64_t HasZeroByte(std::uint64_t word) {
  return (word - kOnes) & ~word & kHighBits;
}

// Non-zero when some byte equals `byte`.
inline std::uint64_t HasByte(std::uint64_t word, unsigned char byte) {
  return HasZeroByte(word ^ (kOnes * byte));
}

// Non-zero when some byte is below 0x20 or at or above 0x7F, or is '"' or '\\': anything the
// writer does not copy as it is.
inline std::uint64_t HasNonPlainByte(std::uint64_t word) {
  const std::uint64_t belowSpace = (word - kOnes * 0x20) & ~word & kHighBits;
  return belowSpace | (word & kHighBits) | HasByte(word, 0x7F) | HasByte(word, '"') | HasByte(word, '\\');
}

}  // namespace TavPlugin::Data::Json::Detail
