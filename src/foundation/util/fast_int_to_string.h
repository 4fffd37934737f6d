#pragma once
// FastIntToString: the decimal text of an integer, with the texts of -100..100 made once and
// reused, for counters that are redrawn every frame.

#include <string>

class FastIntToString {
 public:
  FastIntToString() = delete;

  static constexpr int kCachedMin = -100;
  static constexpr int kCachedMax = 100;

  // The cached text for kCachedMin..kCachedMax, else formatted on demand; the same text either way.
  static std::string ToStringFast(int i);
  // Whether i is served from the cache.
  static bool IsCached(int i) { return i >= kCachedMin && i <= kCachedMax; }
};
