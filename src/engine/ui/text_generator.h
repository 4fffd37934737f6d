#pragma once
// TextGenerator: lays a text out in a rect and turns it into glyph quads. Headless: it needs a
// Font, no canvas and no renderer, so layout is testable on its own. Text drives one.
//
// What Populate produces, in the settings' local space:
// - four vertices per visible glyph, bottom-left, top-left, top-right, bottom-right, with the
//   glyph's atlas coordinates in uv0 and its colour; spaces, tabs, line breaks, control
//   characters and rich-text tags produce none, so the quad count is the visible glyph count
//   (what effects and character limits count);
// - the lines kept, each with its characters, start, baseline and width.
//
// Layout rules:
// - CR LF, a lone CR and a lone LF are one line break each.
// - Wrapping breaks after spaces in Latin text and between any two CJK characters, but never
//   puts closing punctuation ("，。！？）" and the like) at a line start nor leaves opening
//   punctuation at a line end: the character before moves down with it. A word wider than
//   the rect breaks where it has to. Trailing spaces do not count toward a line's width.
// - Line i's baseline lies lineHeight(i) * lineSpacing below line i-1's, lineHeight(i) being
//   the font's line height at the largest size on that line. The block spans from the first
//   line's ascender to the last line's line-height bottom.
// - Line starts and baselines snap to whole pixels (see pixelsPerUnit).

#include <string_view>
#include <vector>

#include "engine/ui/text_generation_settings.h"
#include "engine/ui/ui_vertex.h"

namespace Engine {

struct TextLineInfo {
  int firstCharacter = 0;  // into the displayed characters: tags removed, each break one
  int characterCount = 0;  // trailing spaces included, the line break not
  float x = 0.0f;          // pen start
  float baseline = 0.0f;
  float top = 0.0f;     // the line box: [top - height, top]
  float height = 0.0f;  // the font's line height at the line's size (no spacing)
  float width = 0.0f;   // pen advance without trailing spaces
};

class TextGenerator {
 public:
  // Lays text out (UTF-8: invalid bytes show as U+FFFD). False, with nothing laid out, when the
  // settings have no font.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);
  bool Populate(std::u32string_view text, const TextGenerationSettings& settings);
  void Clear();

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  int QuadCount() const { return static_cast<int>(vertices_.size() / 4); }
  const std::vector<TextLineInfo>& Lines() const { return lines_; }
  // The displayed characters, after tags and line-break pairs are folded.
  int CharacterCount() const { return characterCount_; }
  // The size the text was laid out at: fontSize, or the best fit's choice.
  int FontSizeUsedForBestFit() const { return fontSizeUsed_; }

  // The width the text needs on one line per paragraph (no wrapping, no best fit).
  static float PreferredWidth(std::u32string_view text, const TextGenerationSettings& settings);
  // The height of all lines wrapped as the settings say, at fontSize (no truncation, no best fit).
  static float PreferredHeight(std::u32string_view text, const TextGenerationSettings& settings);

 private:
  std::vector<UIVertex> vertices_;
  std::vector<TextLineInfo> lines_;
  int characterCount_ = 0;
  int fontSizeUsed_ = 0;
};

}  // namespace Engine
