/*
 * Opens a scalable font from memory through FreeType and answers metric, kerning, advance and
 * raster queries in pixels. Open builds the object first and the FT_Face second, then reads the
 * style flags once. The pixel size is state of the shared FT_Face, so the measuring and rendering
 * methods all go through SetPixelSize before they ask FreeType anything. The glyph slot is shared
 * too: loading a glyph overwrites the last one, which is why results are copied into plain structs
 * before returning.
 */
#include "engine/ui/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace Engine {

// The face must go before its library, because FT_Done_FreeType also destroys the faces it still
// owns. The null checks cover an Open that stopped half way. FontFace declares handles_ after
// bytes_, so the face is closed while its bytes still exist.
struct FontFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

// FreeType's 26.6 fixed point has 64 units to a pixel, so 96 becomes 1.5.
float FromFixed(FT_Pos value) {
  return static_cast<float>(value) / 64.0f;
}

// About a 24th of the em (at least half a pixel), FreeType's own choice for its synthetic bold.
FT_Pos BoldStrength(int pixelSize) {
  // In 26.6 units: size 48 gives 128, two pixels, while size 10 gives 26 and is raised to 32.
  return std::max<FT_Pos>(32, static_cast<FT_Pos>(pixelSize) * 64 / 24);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(std::string bytes, std::string_view name) {
  auto handles = std::make_unique<Handles>();
  if (FT_Init_FreeType(&handles->library) != 0) {
    Log::Error("[Font] FreeType could not start; font '{}' not loaded", name);
    return nullptr;
  }
  // The face reads from the bytes for as long as it lives, so it is opened on the FontFace's own
  // copy, which stays put because the FontFace lives on the heap.
  std::unique_ptr<FontFace> made(new FontFace(std::move(bytes), std::move(handles)));
  const FT_Error error =
      FT_New_Memory_Face(made->handles_->library, reinterpret_cast<const FT_Byte*>(made->bytes_.data()),
                         static_cast<FT_Long>(made->bytes_.size()), 0, &made->handles_->face);
  if (error != 0 || made->handles_->face == nullptr) {
    // Keeps ~Handles from closing a face that was never opened.
    made->handles_->face = nullptr;
    Log::Error("[Font] '{}' is not a font FreeType can read (error {})", name, error);
    return nullptr;
  }
  const FT_Face face = made->handles_->face;
  if (!FT_IS_SCALABLE(face)) {
    Log::Error("[Font] '{}' has no outlines (bitmap-only fonts are not supported)", name);
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // The family name may be null in the file. The caller's name then stands in, also in later log
  // lines.
  made->familyName_ = face->family_name != nullptr ? face->family_name : std::string(name);
  made->bold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  made->italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  made->hasKerning_ = FT_HAS_KERNING(face);
  return made;
}

FontFace::FontFace(std::string bytes, std::unique_ptr<Handles> handles)
    : bytes_(std::move(bytes)), handles_(std::move(handles)) {}

FontFace::~FontFace() = default;

unsigned FontFace::GlyphIndex(char32_t code) const {
  return FT_Get_Char_Index(handles_->face, static_cast<FT_ULong>(code));
}

bool FontFace::SetPixelSize(int pixelSize) {
  if (pixelSize == currentSize_) return true;
  if (FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    Log::Error("[Font] '{}' cannot be sized to {} pixels", familyName_, pixelSize);
    // Forgetting the old size makes the next request for a real size reach FreeType instead of
    // matching a stale value.
    currentSize_ = 0;
    return false;
  }
  currentSize_ = pixelSize;
  return true;
}

FontLineMetrics FontFace::LineMetrics(int pixelSize) {
  if (!SetPixelSize(pixelSize)) return {};
  const FT_Size_Metrics& metrics = handles_->face->size->metrics;
  FontLineMetrics out;
  out.ascender = FromFixed(metrics.ascender);
  out.descender = FromFixed(metrics.descender);
  // Some faces state a height smaller than their own extent. With ascender 30, descender -8 and
  // height 35 the result is 38, so lines do not overlap.
  out.lineHeight = std::max(FromFixed(metrics.height), out.ascender - out.descender);
  return out;
}

float FontFace::Kerning(unsigned leftGlyph, unsigned rightGlyph, int pixelSize) {
  // Glyph 0 is the missing-glyph box, which has no meaningful pair. The size is set last, only
  // when a lookup will follow.
  if (!hasKerning_ || leftGlyph == 0 || rightGlyph == 0 || !SetPixelSize(pixelSize)) return 0.0f;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(handles_->face, leftGlyph, rightGlyph, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
  return FromFixed(delta.x);
}

float FontFace::Advance(unsigned glyphIndex, int pixelSize, bool synthBold) {
  if (!SetPixelSize(pixelSize)) return 0.0f;
  // The load flags must stay the same as in Render, since hinting can change the advance.
  if (FT_Load_Glyph(handles_->face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return 0.0f;
  const FT_GlyphSlot slot = handles_->face->glyph;
  // Repeats Render's condition for emboldening, so that layout and drawing agree. Slanting needs
  // no parameter here because it leaves the advance alone.
  const bool emboldened = synthBold && slot->format == FT_GLYPH_FORMAT_OUTLINE;
  return FromFixed(slot->advance.x + (emboldened ? BoldStrength(pixelSize) : 0));
}

std::optional<RasterGlyph> FontFace::Render(unsigned glyphIndex, int pixelSize, bool synthBold,
                                            bool synthItalic) {
  if (!SetPixelSize(pixelSize)) return std::nullopt;
  const FT_Face face = handles_->face;
  // Embedded bitmaps would ignore the synthesised styles and differ in look from the outlines.
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
    Log::Error("[Font] '{}' cannot load glyph {} at {} pixels", familyName_, glyphIndex, pixelSize);
    return std::nullopt;
  }
  FT_GlyphSlot slot = face->glyph;
  FT_Pos extraAdvance = 0;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (synthBold) {
      const FT_Pos strength = BoldStrength(pixelSize);
      // Works on the outline only and leaves slot->advance as it was, so the added width is
      // carried in extraAdvance. It runs before the slant, so strokes thicken along the upright
      // axes.
      FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
      extraAdvance = strength;
    }
    if (synthItalic) {
      // A 12-degree slant: x += 0.21 * y.
      FT_Matrix shear{0x10000, 0x3600, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  // Turns the outline into 8-bit coverage, so both style changes have to be made before this call.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    Log::Error("[Font] '{}' cannot render glyph {} at {} pixels", familyName_, glyphIndex, pixelSize);
    return std::nullopt;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  RasterGlyph out;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.advance = FromFixed(slot->advance.x + extraAdvance);
  // A blank glyph such as a space has no pixels: coverage stays empty and the loop is skipped, but
  // the advance still counts.
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  // Rows are copied one at a time because the pitch may include padding beyond the width. With
  // height 3 and pitch -8, row 0 is read from byte 16 and row 2 from byte 0.
  for (int row = 0; row < out.height; ++row) {
    // The pitch is negative for bitmaps stored bottom-up.
    const unsigned char* source =
        bitmap.pitch >= 0 ? bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch
                          : bitmap.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - row) * -bitmap.pitch;
    std::copy(
        source, source + out.width,
        out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(out.width));
  }
  return out;
}

}  // namespace Engine
