#pragma once
// Reads the pixels render tests check: a frame's colour at a screen point, and whether two
// colours match within what the rasteriser's rounding and filtering leave.

#include <cstdint>
#include <cstdlib>

#include "engine/render/png_file.h"

namespace Engine::Testing {

struct Rgb {
  int r, g, b;
};

// Screen pixel (x, y) counted from the bottom-left, as the canvas places things (the image's
// rows run from the top).
inline Rgb ScreenPixel(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p = image.At(x, image.height - 1 - y);
  return {p[0], p[1], p[2]};
}

inline bool Near(Rgb actual, Rgb expected, int tolerance = 24) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

}  // namespace Engine::Testing
