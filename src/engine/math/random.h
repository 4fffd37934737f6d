#pragma once
// Random numbers for game code (Unity's Random): Range of ints (maximum exclusive), Range of
// floats (both ends inclusive) and Value in [0, 1]. The sequence of a seed is the same on every
// platform. Game code uses Random::Global(); tests seed it or make their own.

#include <cstdint>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // The process-wide source, seeded from the clock at first use.
  static Random& Global();

  void Seed(std::uint64_t seed);
  // In [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // In [min, max], either order.
  float Range(float min, float max);
  // In [0, 1], both ends included.
  float Value();
  std::uint64_t NextU64();

 private:
  std::uint64_t state_[4];
};

}  // namespace Engine
