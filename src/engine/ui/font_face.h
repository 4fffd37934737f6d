#pragma once
// FontFace: one FreeType face, opened from the bytes of a TrueType or OpenType file, and the
// only place that talks to FreeType. Font builds its glyph cache and atlas on top of it.
//
// Each face has its own FreeType library instance: FreeType objects are not shared between
// faces, so faces can be destroyed in any order. Main thread only, like the rest of the UI.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Vertical metrics at one pixel size, in pixels; descender is negative (below the baseline).
struct FontLineMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  // Baseline to baseline of single-spaced lines (ascender - descender + the face's line gap).
  float lineHeight = 0.0f;
};

// A rendered glyph: 8-bit coverage rows from the top down, and its placement in pixels.
struct RasterGlyph {
  int width = 0;
  int height = 0;
  int left = 0;  // pen to the bitmap's left edge
  int top = 0;   // baseline to the bitmap's top edge, up
  float advance = 0.0f;
  std::vector<std::uint8_t> coverage;  // width * height
};

class FontFace {
 public:
  // Null (with an error line naming `name`) when FreeType cannot read the bytes.
  static std::unique_ptr<FontFace> Open(std::string bytes, std::string_view name);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& FamilyName() const { return familyName_; }
  // What the face itself is, so only the missing style is synthesised.
  bool IsBold() const { return bold_; }
  bool IsItalic() const { return italic_; }

  // 0 when the face has no glyph for the code point (FreeType's "missing glyph" box).
  unsigned GlyphIndex(char32_t code) const;
  FontLineMetrics LineMetrics(int pixelSize);
  // The pen adjustment between two glyphs from the face's kerning table; 0 without one.
  float Kerning(unsigned leftGlyph, unsigned rightGlyph, int pixelSize);
  // The pen advance of a glyph without rasterising it (what layout measures with); matches
  // Render's advance.
  float Advance(unsigned glyphIndex, int pixelSize, bool synthBold);
  // Rasterises a glyph, emboldening or slanting its outline when asked; nullopt (logged) when
  // FreeType fails.
  std::optional<RasterGlyph> Render(unsigned glyphIndex, int pixelSize, bool synthBold, bool synthItalic);

 private:
  struct Handles;
  FontFace(std::string bytes, std::unique_ptr<Handles> handles);
  bool SetPixelSize(int pixelSize);

  std::string bytes_;  // FreeType reads the face from this memory for the face's lifetime
  std::unique_ptr<Handles> handles_;
  std::string familyName_;
  bool bold_ = false;
  bool italic_ = false;
  bool hasKerning_ = false;
  int currentSize_ = 0;
};

}  // namespace Engine
