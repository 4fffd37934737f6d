#pragma once
// A seeded white-noise source. The tool must write the same bytes on every run, so it never
// touches the standard library's engines or distributions, whose output is not fixed across
// library versions.

#include <cstdint>

namespace Sounds {

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}

  // Uniform in [-1, 1).
  float Next() {
    // xorshift64*: small, fast, and plenty for audio noise.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(static_cast<double>(bits >> 11) / 4503599627370496.0 - 1.0);
  }
  // Uniform in [0, 1).
  double Unit() { return (static_cast<double>(Next()) + 1.0) * 0.5; }

 private:
  std::uint64_t state_;
};

}  // namespace Sounds
