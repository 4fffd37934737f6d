#pragma once
// FontAtlas: the texture a font's glyphs are drawn from. Glyph bitmaps are packed in shelves
// (rows of boxes), each with a transparent one-pixel border so bilinear sampling never picks
// up a neighbour. Pixels are white with the glyph coverage as alpha: the UI shader multiplies
// texture by vertex colour, so the vertex colour alone decides a glyph's colour.
//
// When a glyph does not fit, the texture doubles (width and height in turn) up to the largest
// size; growing replaces the Texture2D with a bigger one holding the same pixels at the same
// pixel positions, so placements stay valid but their texture coordinates change. The textures
// grown out of stay alive with the atlas: a batch built before its texts caught up may still
// draw from one for a frame, and must not read freed memory. At the
// largest size a full atlas refuses the glyph and its owner starts over with Clear().

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/mesh/texture_2d.h"

namespace Engine {

struct AtlasLimits {
  int initialSize = 512;
  int maxSize = 4096;
};

// A glyph's box in the atlas, in pixels from the bottom-left corner, border excluded.
struct AtlasPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class FontAtlas {
 public:
  // Sizes are rounded up to powers of two; maxSize is at least initialSize.
  explicit FontAtlas(AtlasLimits limits = {});

  // Copies width x height coverage bytes (rows from the top down, as FreeType renders them)
  // into free space. nullopt when the atlas is at its largest and has no room.
  std::optional<AtlasPlacement> Add(int width, int height, std::span<const std::uint8_t> coverage);
  // Forgets every placement and clears the pixels; the size stays.
  void Clear();

  // Replaced (never edited in place into another size) when the atlas grows.
  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  int Width() const { return texture_->Width(); }
  int Height() const { return texture_->Height(); }
  // Goes up whenever texture coordinates handed out earlier became wrong: growth or Clear.
  std::uint64_t Generation() const { return generation_; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  std::optional<AtlasPlacement> Reserve(int boxWidth, int boxHeight);
  bool Grow();
  static std::shared_ptr<Texture2D> MakeTexture(int width, int height);

  AtlasLimits limits_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<Texture2D>> outgrown_;
  std::vector<Shelf> shelves_;
  std::uint64_t generation_ = 1;
};

}  // namespace Engine
