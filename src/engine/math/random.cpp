/*
 * Produces repeatable random numbers from four 64-bit words of state. A seed is spread over those
 * words by SplitMix, and NextU64 then advances them; both Range overloads and Value draw from it,
 * so each call moves the one shared sequence on.
 */
#include "engine/math/random.h"

#include <chrono>

namespace Engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must lie in 1..63: a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

Random::Random(std::uint64_t seed) : state_{} {
  Seed(seed);
}

Random& Random::Global() {
  static Random global(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return global;
}

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances the local seed on each call, so the four words differ. They can't all be
  // zero, a state the generator would never leave.
  for (std::uint64_t& word : state_)
    word = SplitMix(seed);
}

// xoshiro256**: small, fast and the same everywhere, unlike the standard distributions.
std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the distance between two ints can exceed an int.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = NextU64();
  // limit is a multiple of span. With a span of 10 the top 6 draws are redrawn; keeping them would
  // favour 0 to 5.
  while (draw >= limit)
    draw = NextU64();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  constexpr std::uint64_t kSteps = (1u << 24) - 1;  // 24 bits fit a float exactly; / (2^24-1) reaches 1
  return static_cast<float>((NextU64() >> 40) & kSteps) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  // With min above max the difference is negative, so (2, 1) runs down from 2 to 1.
  return min + (max - min) * Value();
}

}  // namespace Engine
