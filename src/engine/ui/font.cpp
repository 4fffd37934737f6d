/*
 * Finds a face for each character, has it rendered at the asked size and style, and keeps the
 * resulting metrics and atlas placement under one packed key. Drawing takes two steps:
 * RequestCharacters renders what is missing into the atlas, then GetCharacterInfo looks glyphs up
 * without rendering. Atlas growth or a restart changes texture coordinates, so callers fetch them
 * again once TextureRebuilt fires. A single process-wide state holds the default font, which is
 * loaded lazily and dropped when its file settings change.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/resources.h"

namespace Engine {

namespace {

constexpr const char* kSystemFallbackFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kSystemLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct DefaultFontState {
  std::filesystem::path file;                                   // empty: the environment's
  std::optional<std::vector<std::filesystem::path>> fallbacks;  // empty optional: the system's
  std::unique_ptr<Font> font;
  bool failed = false;  // the current file was tried and is unusable; not tried again
};

DefaultFontState& DefaultState() {
  static DefaultFontState state;
  return state;
}

}  // namespace

Font::Font(std::unique_ptr<FontFace> face, AtlasLimits limits) : atlas_(limits) {
  faces_.push_back(std::move(face));
}

bool Font::AddFallbackFile(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadWholeFile(file, "[Font]");
  if (!bytes) {
    Log::Warning("[Font] fallback font file '{}' is missing or unreadable; skipped", file.string());
    return false;
  }
  return AddFallbackBytes(std::move(*bytes), file.filename().string());
}

bool Font::AddFallbackBytes(std::string bytes, std::string_view name) {
  std::unique_ptr<FontFace> face = FontFace::Open(std::move(bytes), name);
  if (!face) return false;
  faces_.push_back(std::move(face));
  // A character that no face had is remembered as belonging to face 0; without this reset the new
  // face would never be asked for it.
  faceOf_.clear();
  return true;
}

// Asks the faces in order and remembers the index of the first with a nonzero glyph. Index 0 is
// also stored when no face has the character; asking that face again then yields glyph 0, so both
// cases can share the entry. With two faces where only the second has 'H', the map stores 1 for
// 'H'.
std::pair<FontFace*, unsigned> Font::FaceFor(char32_t code) const {
  if (const auto known = faceOf_.find(code); known != faceOf_.end()) {
    FontFace* face = faces_[static_cast<std::size_t>(known->second)].get();
    return {face, face->GlyphIndex(code)};
  }
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const unsigned glyph = faces_[i]->GlyphIndex(code);
    if (glyph != 0) {
      faceOf_.emplace(code, static_cast<int>(i));
      return {faces_[i].get(), glyph};
    }
  }
  faceOf_.emplace(code, 0);
  return {faces_.front().get(), 0};
}

bool Font::HasCharacter(char32_t code) const {
  return FaceFor(code).second != 0;
}

std::unique_ptr<Font> Font::FromFile(const std::filesystem::path& file, AtlasLimits limits) {
  std::optional<std::string> bytes = ReadWholeFile(file, "[Font]");
  if (!bytes) {
    Log::Error("[Font] font file '{}' is missing or unreadable", file.string());
    return nullptr;
  }
  return FromBytes(std::move(*bytes), file.filename().string(), limits);
}

std::unique_ptr<Font> Font::FromBytes(std::string bytes, std::string_view name, AtlasLimits limits) {
  std::unique_ptr<FontFace> face = FontFace::Open(std::move(bytes), name);
  if (!face) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Font>(new Font(std::move(face), limits));
}

std::filesystem::path Font::DefaultFontFile() {
  const DefaultFontState& state = DefaultState();
  if (!state.file.empty()) return state.file;
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("GAME_FONT_FILE");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return kSystemFallbackFont;
}

void Font::SetDefaultFontFile(const std::filesystem::path& file) {
  DefaultFontState& state = DefaultState();
  state.file = file;
  // Destroys the loaded default font: a pointer obtained from Default() earlier must not be used
  // after this. The next Default() call loads anew.
  state.font.reset();
  // Without this, a failure with the previous file would keep the new one from being tried.
  state.failed = false;
}

std::vector<std::filesystem::path> Font::DefaultFallbackFiles() {
  const DefaultFontState& state = DefaultState();
  if (state.fallbacks) return *state.fallbacks;
  return {kSystemLatinFont};
}

void Font::SetDefaultFallbackFiles(std::vector<std::filesystem::path> files) {
  DefaultFontState& state = DefaultState();
  // The optional is engaged even by an empty list, which is how "no fallbacks" differs from "the
  // system's".
  state.fallbacks = std::move(files);
  state.font.reset();
  state.failed = false;
}

Font* Font::Default() {
  DefaultFontState& state = DefaultState();
  if (!state.font && !state.failed) {
    std::vector<std::filesystem::path> files = DefaultFallbackFiles();
    // The main file goes in front, so it is tried first and fallbacks keep their order behind it.
    files.insert(files.begin(), DefaultFontFile());
    // The first readable file leads; the rest stand behind it.
    for (const std::filesystem::path& file : files) {
      if (!state.font) {
        state.font = FromFile(file);
        // Records the file that did load, which is a fallback when the main file failed.
        if (state.font) state.font->SetPath(file.string());
      } else {
        state.font->AddFallbackFile(file);
      }
    }
    if (!state.font) {
      // Logged once: every text would otherwise repeat it every rebuild.
      state.failed = true;
      Log::Error("[Font] no default font: texts without a font of their own stay empty");
    }
  }
  return state.font.get();
}

void Font::RegisterResourceLoader() {
  Resources::RegisterLoader<Font>({".ttf", ".otf"}, [](const ResourceFile& file) {
    std::unique_ptr<Font> font = Font::FromFile(file.file);
    // A designer's Latin title font must still show Chinese names, and the other way round.
    if (font) {
      // Results are ignored on purpose: a fallback that cannot be loaded leaves the font as it
      // was, still usable with its own face.
      font->AddFallbackFile(DefaultFontFile());
      for (const std::filesystem::path& fallback : DefaultFallbackFiles())
        font->AddFallbackFile(fallback);
    }
    return font;
  });
}

MulticastCallback<void(const Font&)>& Font::TextureRebuilt() {
  // Built on the first call, so listeners can subscribe before any font exists.
  static MulticastCallback<void(const Font&)> rebuilt;
  return rebuilt;
}

int Font::ClampSize(int size) {
  return std::clamp(size, kMinSize, kMaxSize);
}

FontLineMetrics Font::LineMetrics(int size) const {
  return faces_.front()->LineMetrics(ClampSize(size));
}

float Font::Kerning(char32_t left, char32_t right, int size) const {
  const auto [leftFace, leftGlyph] = FaceFor(left);
  const auto [rightFace, rightGlyph] = FaceFor(right);
  // Glyph indices mean something only within their own face, so a pair split over two faces has no
  // kerning to look up.
  if (leftFace != rightFace) return 0.0f;
  return leftFace->Kerning(leftGlyph, rightGlyph, ClampSize(size));
}

// Looks among the rendered glyphs first, then among advances measured earlier, and only then asks
// the face. Measuring a text this way leaves the atlas, and so its texture coordinates, untouched.
float Font::Advance(char32_t code, int size, FontStyle style) const {
  const GlyphKey glyph{code, size, style};
  const std::uint64_t key = KeyOf(glyph);
  if (const auto cached = glyphs_.find(key); cached != glyphs_.end()) return cached->second.metrics.advance;
  if (const auto known = advances_.find(key); known != advances_.end()) return known->second;
  const auto [face, index] = FaceFor(code);
  // The face is asked to embolden only if it is not bold already; otherwise the weight would be
  // applied twice.
  const float advance = face->Advance(index, ClampSize(size), IsBold(style) && !face->IsBold());
  advances_.emplace(key, advance);
  return advance;
}

// Packs the code into bits 0 to 20, the clamped size from bit 21 and the style from bit 40.
// Unicode ends at 0x10FFFF, which fits 21 bits, and 500 fits 9, so the fields cannot run into each
// other. 'A' (65) at size 24 gives 24 * 2097152 + 65 = 50331713 before the style is added. Sizes
// 500 and 600 share a key because both clamp to 500.
std::uint64_t Font::KeyOf(const GlyphKey& glyph) {
  return static_cast<std::uint64_t>(glyph.code & 0x1FFFFF) |
         (static_cast<std::uint64_t>(ClampSize(glyph.size)) << 21) |
         (static_cast<std::uint64_t>(glyph.style) << 40);
}

bool Font::AddGlyph(const GlyphKey& glyph) {
  const int size = ClampSize(glyph.size);
  const auto [face, index] = FaceFor(glyph.code);
  const bool bold = IsBold(glyph.style) && !face->IsBold();
  const bool italic = IsItalic(glyph.style) && !face->IsItalic();
  std::optional<RasterGlyph> raster = face->Render(index, size, bold, italic);
  if (!raster) {
    // Remembered as a blank so a broken glyph is not rendered (and logged) again every frame.
    glyphs_.emplace(KeyOf(glyph), CachedGlyph{});
    return true;
  }
  AtlasPlacement placement;
  // A glyph without pixels, such as a space, takes no atlas room; it is still cached, for its
  // advance.
  if (raster->width > 0 && raster->height > 0) {
    std::optional<AtlasPlacement> placed = atlas_.Add(raster->width, raster->height, raster->coverage);
    // Nothing is cached here, so the glyph still counts as missing when RequestCharacters tries
    // again.
    if (!placed) return false;
    placement = *placed;
  }
  raster->coverage = {};
  glyphs_.emplace(KeyOf(glyph), CachedGlyph{std::move(*raster), placement});
  return true;
}

void Font::RequestCharacters(std::span<const GlyphKey> glyphs) {
  // Compared at the end, so several growths during one request fire a single event.
  const std::uint64_t generationBefore = atlas_.Generation();
  // Stops at the first glyph the atlas refuses. A glyph listed twice is rendered once, since the
  // second time its key is found.
  const auto addMissing = [&] {
    for (const GlyphKey& glyph : glyphs) {
      if (!glyphs_.contains(KeyOf(glyph)) && !AddGlyph(glyph)) return false;
    }
    return true;
  };
  if (!addMissing()) {
    // Full at the largest size: keep only what this request needs, so the caller gets a complete
    // set; the texts that lose their glyphs rebuild on TextureRebuilt and ask again.
    Log::Info("[Font] '{}': atlas full, starting over with the current text's glyphs", FamilyName());
    // Both must be emptied together: a key left behind would point at pixels that now belong to
    // another glyph.
    glyphs_.clear();
    atlas_.Clear();
    if (!addMissing()) {
      Log::Error("[Font] '{}': the glyphs of one text do not fit a {} x {} atlas; some stay blank",
                 FamilyName(), atlas_.Width(), atlas_.Height());
    }
  }
  // Fires only after the glyphs are in, so listeners that read coordinates get the final ones.
  if (atlas_.Generation() != generationBefore) TextureRebuilt().Invoke(*this);
}

void Font::RequestCharacters(std::u32string_view text, int size, FontStyle style) {
  std::vector<GlyphKey> keys;
  keys.reserve(text.size());
  for (char32_t code : text)
    keys.push_back(GlyphKey{code, size, style});
  RequestCharacters(keys);
}

std::optional<GlyphInfo> Font::GetCharacterInfo(char32_t code, int size, FontStyle style) const {
  const auto found = glyphs_.find(KeyOf(GlyphKey{code, size, style}));
  if (found == glyphs_.end()) return std::nullopt;
  const CachedGlyph& cached = found->second;
  GlyphInfo info;
  info.advance = cached.metrics.advance;
  // A blank glyph carries only its advance; its box and texture coordinates keep their defaults.
  if (cached.metrics.width > 0 && cached.metrics.height > 0) {
    info.minX = static_cast<float>(cached.metrics.left);
    info.maxX = static_cast<float>(cached.metrics.left + cached.metrics.width);
    info.maxY = static_cast<float>(cached.metrics.top);
    // Y counts upward here: top 18 and height 20 give minY -2, a glyph reaching below zero.
    info.minY = static_cast<float>(cached.metrics.top - cached.metrics.height);
    // Dividing by the current size at each call lets a stored placement survive growth: x = 128
    // reads as 0.25 in a 512-pixel-wide atlas and as 0.125 once it is 1024 wide.
    const auto width = static_cast<float>(atlas_.Width());
    const auto height = static_cast<float>(atlas_.Height());
    const AtlasPlacement& box = cached.placement;
    info.uvMin = {static_cast<float>(box.x) / width, static_cast<float>(box.y) / height};
    info.uvMax = {static_cast<float>(box.x + box.width) / width,
                  static_cast<float>(box.y + box.height) / height};
  }
  return info;
}

}  // namespace Engine
