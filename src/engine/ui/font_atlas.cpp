/*
 * Packs glyph bitmaps into one texture and enlarges it when they no longer fit. Add reserves a
 * bordered box, growing until one is found or the limit is reached, and then writes the coverage.
 * Reserve only does bookkeeping in the shelves, while Grow swaps the texture and leaves the
 * shelves alone, so earlier placements hold. Grow and Clear both raise the generation, which tells
 * the owner to recompute texture coordinates.
 */
#include "engine/ui/font_atlas.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"

namespace Engine {

namespace {

constexpr int kBorder = 1;
// White even where transparent, so bilinear sampling at a glyph's edge fades the alpha without
// darkening the colour.
constexpr Color32 kClearWhite{255, 255, 255, 0};

// Rounds up, 300 to 512 for example, but stops at 16384 even for larger values; anything below 2
// gives 1.
int PowerOfTwoAtLeast(int value) {
  int size = 1;
  while (size < value && size < (1 << 14))
    size *= 2;
  return size;
}

}  // namespace

FontAtlas::FontAtlas(AtlasLimits limits) {
  limits_.initialSize = PowerOfTwoAtLeast(std::max(16, limits.initialSize));
  // Compared after rounding: an initial size of 1000 with a maximum of 512 makes both 1024, an
  // atlas that never grows.
  limits_.maxSize = std::max(limits_.initialSize, PowerOfTwoAtLeast(limits.maxSize));
  texture_ = MakeTexture(limits_.initialSize, limits_.initialSize);
}

std::shared_ptr<Texture2D> FontAtlas::MakeTexture(int width, int height) {
  auto texture = std::make_shared<Texture2D>(width, height, kClearWhite);
  texture->name = "Font Atlas";
  texture->filter = TextureFilter::Bilinear;
  texture->wrap = TextureWrap::Clamp;
  return texture;
}

std::optional<AtlasPlacement> FontAtlas::Add(int width, int height, std::span<const std::uint8_t> coverage) {
  // The copy loop indexes coverage by width and height, so a mismatch would read out of bounds.
  // Negative sizes are ruled out before the casts could turn them into huge ones.
  if (width < 0 || height < 0 ||
      coverage.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    Log::Error("[Font] glyph bitmap of {} x {} with {} bytes refused", width, height, coverage.size());
    return std::nullopt;
  }
  const int boxWidth = width + 2 * kBorder;
  const int boxHeight = height + 2 * kBorder;
  std::optional<AtlasPlacement> placed = Reserve(boxWidth, boxHeight);
  // One doubling may not be enough for a large glyph, hence the loop.
  while (!placed && Grow())
    placed = Reserve(boxWidth, boxHeight);
  if (!placed) return std::nullopt;
  AtlasPlacement glyph{placed->x + kBorder, placed->y + kBorder, width, height};
  for (int row = 0; row < height; ++row) {
    // FreeType's first row is the top; the texture's row 0 is the bottom.
    const int y = glyph.y + height - 1 - row;
    for (int column = 0; column < width; ++column) {
      const std::uint8_t alpha = coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                          static_cast<std::size_t>(column)];
      if (alpha != 0) texture_->SetPixel(glyph.x + column, y, Color32{255, 255, 255, alpha});
    }
  }
  return glyph;
}

std::optional<AtlasPlacement> FontAtlas::Reserve(int boxWidth, int boxHeight) {
  const int width = texture_->Width();
  const int height = texture_->Height();
  if (boxWidth > width) return std::nullopt;
  // The lowest shelf tall enough that wastes at most a third of its height, so small glyphs do
  // not fill the shelves of big ones.
  for (Shelf& shelf : shelves_) {
    // A box 12 high accepts shelves from 12 to 18 high.
    if (shelf.height >= boxHeight && shelf.height * 2 <= boxHeight * 3 &&
        shelf.usedWidth + boxWidth <= width) {
      AtlasPlacement placed{shelf.usedWidth, shelf.y, boxWidth, boxHeight};
      shelf.usedWidth += boxWidth;
      return placed;
    }
  }
  // Shelves stack upward without gaps, and the first box fixes the height of its shelf.
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + boxHeight > height) return std::nullopt;
  shelves_.push_back(Shelf{top, boxHeight, boxWidth});
  return AtlasPlacement{0, top, boxWidth, boxHeight};
}

bool FontAtlas::Grow() {
  const int width = texture_->Width();
  const int height = texture_->Height();
  if (width >= limits_.maxSize && height >= limits_.maxSize) return false;
  // Wider first: new width serves every shelf at once, new height only new shelves.
  const int newWidth = width <= height && width < limits_.maxSize ? width * 2 : width;
  const int newHeight = newWidth == width ? height * 2 : height;
  std::vector<Color32> pixels(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight),
                              kClearWhite);
  const std::vector<Color32>& old = texture_->Pixels();
  // Copied row by row because the row length may have changed.
  for (int y = 0; y < height; ++y) {
    std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
  }
  std::shared_ptr<Texture2D> grown = MakeTexture(newWidth, newHeight);
  grown->SetPixels(std::move(pixels));
  outgrown_.push_back(std::move(texture_));
  texture_ = std::move(grown);
  ++generation_;
  Log::Info("[Font] atlas grew to {} x {}", newWidth, newHeight);
  return true;
}

void FontAtlas::Clear() {
  shelves_.clear();
  texture_->SetPixels(std::vector<Color32>(texture_->Pixels().size(), kClearWhite));
  // The texture object stays the same here, so only the generation reveals the change.
  ++generation_;
}

}  // namespace Engine
