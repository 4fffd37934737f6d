#include "foundation/util/fast_int_to_string.h"

#include <array>
#include <cstddef>

namespace {

using Cache = std::array<std::string, FastIntToString::kCachedMax - FastIntToString::kCachedMin + 1>;

// Built at first use; the texts are short enough to live inside the strings, so handing out a
// copy does not allocate.
const Cache& Texts() {
  static const Cache cache = [] {
    Cache texts;
    for (int i = FastIntToString::kCachedMin; i <= FastIntToString::kCachedMax; ++i)
      texts[static_cast<std::size_t>(i - FastIntToString::kCachedMin)] = std::to_string(i);
    return texts;
  }();
  return cache;
}

}  // namespace

std::string FastIntToString::ToStringFast(int i) {
  if (IsCached(i)) return Texts()[static_cast<std::size_t>(i - kCachedMin)];
  return std::to_string(i);
}
