#pragma once
// Font: a typeface the UI draws text with. It wraps a font file (TrueType or OpenType) plus
// fallback files for the characters the first lacks, and rasterises glyphs on demand, at whatever pixel size
// and style a text asks for, into one atlas texture shared by every text using the font.
//
//   Font* font = Font::Default();   // Droid Sans Fallback for CJK, DejaVu Sans for Latin
//   font->RequestCharacters(U"Hello 你好", 24, FontStyle::Normal);
//   std::optional<GlyphInfo> h = font->GetCharacterInfo(U'H', 24, FontStyle::Normal);
//
// Glyph texture coordinates are valid until the atlas changes under them: it grows when full
// (a bigger texture replaces Texture()) and, at its largest, starts over with only the glyphs of
// the current request. Either way Font::TextureRebuilt() fires, after the request, and every
// text built from the font must be built again; Text does so by itself.
//
// Each character comes from the first face that has it, in the order the faces were added; a
// character no face has shows the first face's "missing glyph" box. Line metrics are the first
// face's. The system's Droid Sans Fallback has CJK but no Latin letters, which is why the
// default font chains a Latin face behind it.
//
// Fonts in the resources (".ttf", ".otf") load through Resources once RegisterResourceLoader
// ran, with the default font's files behind them as fallbacks. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/events/multicast_callback.h"
#include "engine/resources/resource.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/font_face.h"
#include "engine/ui/glyph.h"

namespace Engine {

class Font final : public Resource {
 public:
  // Pixel sizes outside this range are clamped to it.
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 500;

  // --- Creation ---
  // Null (with an error line) when the file is missing or not a font.
  static std::unique_ptr<Font> FromFile(const std::filesystem::path& file, AtlasLimits limits = {});
  static std::unique_ptr<Font> FromBytes(std::string bytes, std::string_view name, AtlasLimits limits = {});

  // Adds a face for characters the faces before it lack; false (logged) when unreadable.
  bool AddFallbackFile(const std::filesystem::path& file);
  bool AddFallbackBytes(std::string bytes, std::string_view name);
  int FaceCount() const { return static_cast<int>(faces_.size()); }

  // The font texts use when they name none, loaded on first use from DefaultFontFile() with
  // DefaultFallbackFiles() behind it; unreadable files are logged and skipped, and when none can
  // be read the answer is null (logged once).
  static Font* Default();
  // The Droid fallback font of the system unless the environment variable GAME_FONT_FILE or
  // SetDefaultFontFile names another. Setting a file drops the default font loaded before;
  // an empty path goes back to the environment's.
  static std::filesystem::path DefaultFontFile();
  static void SetDefaultFontFile(const std::filesystem::path& file);
  // DejaVu Sans of the system unless set (an empty list: no fallbacks).
  static std::vector<std::filesystem::path> DefaultFallbackFiles();
  static void SetDefaultFallbackFiles(std::vector<std::filesystem::path> files);
  // Makes ".ttf" and ".otf" files in the resources load as Font (Resources::Load<Font>).
  static void RegisterResourceLoader();

  // Fires for a font whose atlas changed so that glyph coordinates given out before are wrong.
  // Process-wide, so a listener never has to outlive the font it listens to.
  static MulticastCallback<void(const Font&)>& TextureRebuilt();

  // --- The face ---
  // The first face's.
  const std::string& FamilyName() const { return faces_.front()->FamilyName(); }
  // Whether some face has the character.
  bool HasCharacter(char32_t code) const;
  FontLineMetrics LineMetrics(int size) const;
  // Between two characters at one size; 0 unless one face has both and kerns the pair.
  float Kerning(char32_t left, char32_t right, int size) const;

  // The pen advance in pixels, without putting the glyph into the atlas (cached).
  float Advance(char32_t code, int size, FontStyle style) const;

  // --- Glyphs ---
  // Puts every missing glyph into the atlas; on return all of them are there, unless they do not
  // fit even into an emptied atlas at its largest (logged; those read as absent).
  void RequestCharacters(std::span<const GlyphKey> glyphs);
  void RequestCharacters(std::u32string_view text, int size, FontStyle style);
  // A requested glyph with its current texture coordinates; nullopt for one not in the atlas.
  // A character the face lacks has the face's "missing glyph" box.
  std::optional<GlyphInfo> GetCharacterInfo(char32_t code, int size, FontStyle style) const;
  int CachedGlyphCount() const { return static_cast<int>(glyphs_.size()); }

  const std::shared_ptr<Texture2D>& Texture() const { return atlas_.Texture(); }
  // Goes up with every change that makes earlier texture coordinates wrong.
  std::uint64_t TextureGeneration() const { return atlas_.Generation(); }

  static int ClampSize(int size);

 private:
  struct CachedGlyph {
    RasterGlyph metrics;  // coverage dropped once copied into the atlas
    AtlasPlacement placement;
  };
  Font(std::unique_ptr<FontFace> face, AtlasLimits limits);
  // The face the character is drawn from, and its glyph there.
  std::pair<FontFace*, unsigned> FaceFor(char32_t code) const;
  static std::uint64_t KeyOf(const GlyphKey& glyph);
  // false when the atlas was full at its largest size.
  bool AddGlyph(const GlyphKey& glyph);

  std::vector<std::unique_ptr<FontFace>> faces_;  // never empty
  FontAtlas atlas_;
  std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
  // Survives atlas rebuilds: advances do not depend on where a glyph sits.
  mutable std::unordered_map<std::uint64_t, float> advances_;
  mutable std::unordered_map<char32_t, int> faceOf_;  // index into faces_
};

}  // namespace Engine
