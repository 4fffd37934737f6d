#pragma once
// GlyphKey and GlyphInfo: one rasterised character of a font at one pixel size and style, as
// the layout needs it.

#include <cstdint>

#include "engine/math/math.h"
#include "engine/ui/font_style.h"

namespace Engine {

struct GlyphKey {
  char32_t code = 0;
  int size = 0;  // pixels per em
  FontStyle style = FontStyle::Normal;

  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphInfo {
  // The glyph's box in pixels relative to the pen on the baseline, y up. All zero for blanks
  // (spaces), which still advance the pen.
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;
  float advance = 0.0f;
  // Where the box lies in the font's atlas texture (0..1, v up, as Texture2D rows count).
  Vector2 uvMin{0.0f, 0.0f};
  Vector2 uvMax{0.0f, 0.0f};

  bool Visible() const { return maxX > minX && maxY > minY; }
};

}  // namespace Engine
