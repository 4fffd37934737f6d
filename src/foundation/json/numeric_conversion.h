#pragma once
// The number conversions between token kinds: truncation toward zero that saturates at the ends
// of the target range (NaN gives 0), wrapping to the low 32 bits from 64-bit integers, and
// narrowing to float that overflows to infinity. None of them is undefined for any input.

#include <cmath>
#include <cstdint>
#include <limits>

namespace TavPlugin::Data::Json {

inline std::int32_t SaturateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

inline std::int64_t SaturateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();  // 2^63 as a double
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The low 32 bits as a signed number (C++20 defines the conversion as modular).
inline std::int32_t WrapToInt32(std::uint64_t bits) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// The nearest float; beyond the float range (from the midpoint above the largest float) infinity.
inline float NarrowToFloat(double value) {
  constexpr double kOverflow = 0x1.ffffffp127;  // halfway between FLT_MAX and 2^128
  if (value >= kOverflow) return std::numeric_limits<float>::infinity();
  if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace TavPlugin::Data::Json
