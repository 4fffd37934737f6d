/*
 * Keeps the pixel vector at exactly width * height entries through every constructor and setter,
 * so a coordinate inside the picture maps straight to an entry. Each constructed texture, copies
 * included, draws a fresh id, and each accepted write raises the version, so the pair tells a
 * holder of older pixels when they are stale.
 */
#include "engine/mesh/texture_2d.h"

#include <algorithm>
#include <atomic>

#include "engine/log.h"

namespace Engine {

namespace {

// The atomic increment gives textures built on different threads different numbers.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

int AtLeastOne(int size, const char* what) {
  if (size >= 1) return size;
  Log::Warning("[Texture] {} {} is below 1; using 1", what, size);
  return 1;
}

}  // namespace

// Members are initialised in the order the class declares them, so pixels_ is sized from the
// corrected width_ and height_. Casting before multiplying keeps large sides from overflowing int.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(AtLeastOne(width, "width")),
      height_(AtLeastOne(height, "height")),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill),
      id_(NextTextureId()) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : width_(AtLeastOne(width, "width")), height_(AtLeastOne(height, "height")), id_(NextTextureId()) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // count comes from the corrected sizes: a 0 x 1 request becomes 1 x 1 and takes exactly one
  // pixel.
  if (pixels.size() == count) {
    pixels_ = std::move(pixels);
  } else {
    Log::Error("[Texture] {} pixels given for a {} x {} texture: it is filled white", pixels.size(), width_,
               height_);
    pixels_.assign(count, Color32{255, 255, 255, 255});
  }
}

// version_ is not copied and starts at 1 again; the new id keeps the copy's versions from being
// mistaken for the original's.
Texture2D::Texture2D(const Texture2D& other)
    : name(other.name),
      filter(other.filter),
      wrap(other.wrap),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      id_(NextTextureId()) {}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (!Inside(x, y)) return {0, 0, 0, 0};
  // In a picture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (!Inside(x, y)) {
    Log::Warning("[Texture] pixel ({}, {}) lies outside the {} x {} texture '{}'", x, y, width_, height_,
                 name);
    return;
  }
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      color;
  ++version_;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Error("[Texture] {} pixels given for the {} x {} texture '{}'", pixels.size(), width_, height_,
               name);
    return;
  }
  // The equal size keeps Inside() a sufficient bounds check for the new vector.
  pixels_ = std::move(pixels);
  ++version_;
}

}  // namespace Engine
