#pragma once
// What a text is laid out with: the font and size, alignment in its rect, wrapping and
// overflow, best fit and markup. Text fills one of these from its fields and its rect.

#include <initializer_list>
#include <utility>

#include "engine/math/math.h"
#include "engine/ui/font_style.h"

namespace Engine {

class Font;

// Where the block of lines sits in the rect, and how each line sits across it.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};
// The names a template gives the anchors ("alignment": "MiddleCenter").
inline constexpr std::initializer_list<std::pair<const char*, TextAnchor>> kTextAnchorNames = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// Wrap: lines break to stay inside the rect's width. Overflow: only line breaks in the text do.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate: lines that do not fit entirely inside the rect's height are dropped. Overflow: all
// lines show, past the rect if need be.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  Font* font = nullptr;
  int fontSize = 14;  // canvas units per em
  FontStyle fontStyle = FontStyle::Normal;
  // Multiplies the font's line height from one baseline to the next.
  float lineSpacing = 1.0f;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // The largest size in [minSize, maxSize] at which the whole text fits the rect replaces
  // fontSize (<size> tags scale along); the smallest when none fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // Colour of characters no <color> tag covers; a tag's colour keeps this colour's alpha too, so
  // fading a text fades its coloured words with it.
  Color color = Color::white;
  // The area to lay out in, in the local space the vertices are wanted in.
  Rect rect;
  // Screen pixels per canvas unit: glyphs are rasterised at fontSize * pixelsPerUnit pixels so
  // scaled canvases stay sharp, and line starts snap to whole pixels.
  float pixelsPerUnit = 1.0f;
};

}  // namespace Engine
