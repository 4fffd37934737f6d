/*
 * Packs sprites into the first candidate size that holds them all, then draws them into one pixel
 * array. Pack asks for a rectangle per sprite, widened by the padding; TryPack has stb_rect_pack
 * place them, and Blit copies each picture with its surrounding edge pixels. The index records the
 * inner rectangle, so an entry covers the sprite's own pixels and not the padding.
 */
#include "atlas_packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>

namespace AtlasTool {

namespace {

struct Size {
  int width;
  int height;
};

// Candidate sizes from small to large: 64x64, 128x64, 128x128, 256x128 ... Wide before tall
// keeps the choice a plain sequence, so two runs cannot pick differently.
std::vector<Size> CandidateSizes(int maximumSide) {
  std::vector<Size> sizes;
  // A limit that is no power of two counts as the next lower one: 300 ends at 256x256. Below 64
  // the list is empty, and Pack then fails.
  for (int height = 64; height <= maximumSide; height *= 2) {
    sizes.push_back({height, height});
    if (height * 2 <= maximumSide) sizes.push_back({height * 2, height});
  }
  std::sort(sizes.begin(), sizes.end(), [](Size a, Size b) {
    const long long areaA = static_cast<long long>(a.width) * a.height;
    const long long areaB = static_cast<long long>(b.width) * b.height;
    return areaA != areaB ? areaA < areaB : a.width > b.width;
  });
  return sizes;
}

bool TryPack(std::vector<stbrp_rect>& rects, Size size) {
  // One node per pixel of width lets stb_rect_pack work at full precision; with fewer it may round
  // widths up and miss a fit.
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(size.width));
  stbrp_context context;
  stbrp_init_target(&context, size.width, size.height, nodes.data(), static_cast<int>(nodes.size()));
  // The result is 1 only when every rectangle was placed. A failed try leaves the widths, heights
  // and ids usable, so Pack passes the same vector on to the next size.
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies the sprite to (left, bottom) of the atlas with its padding of repeated edge pixels.
void Blit(const Engine::Texture2D& sprite, std::vector<Engine::Color32>& pixels, int atlasWidth, int left,
          int bottom, int padding) {
  const int width = sprite.Width();
  const int height = sprite.Height();
  for (int y = -padding; y < height + padding; ++y) {
    for (int x = -padding; x < width + padding; ++x) {
      // Clamping makes the padding: for a sprite 10 wide with padding 2, x runs from -2 to 11,
      // where -2 and -1 read column 0, and 10 and 11 read column 9.
      const Engine::Color32 color =
          sprite.GetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
      const auto index = static_cast<std::size_t>(bottom + y) * static_cast<std::size_t>(atlasWidth) +
                         static_cast<std::size_t>(left + x);
      pixels[index] = color;
    }
  }
}

}  // namespace

std::optional<PackedAtlas> Pack(const std::vector<SourceSprite>& sprites, const PackSettings& settings) {
  std::vector<stbrp_rect> rects;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    stbrp_rect rect{};
    rect.id = static_cast<int>(i);
    // A 10 x 6 sprite with padding 2 asks for 14 x 10. Placed at x 0, its own pixels start at 2.
    rect.w = sprites[i].picture->Width() + 2 * settings.padding;
    rect.h = sprites[i].picture->Height() + 2 * settings.padding;
    rects.push_back(rect);
  }
  std::optional<Size> chosen;
  for (const Size size : CandidateSizes(settings.maximumSide)) {
    if (TryPack(rects, size)) {
      chosen = size;
      break;
    }
  }
  if (!chosen) {
    std::fprintf(stderr, "make_atlas: the sprites of '%s' do not fit in %d x %d pixels\n",
                 settings.atlasName.c_str(), settings.maximumSide, settings.maximumSide);
    return std::nullopt;
  }

  PackedAtlas packed;
  std::vector<Engine::Color32> pixels(
      static_cast<std::size_t>(chosen->width) * static_cast<std::size_t>(chosen->height),
      Engine::Color32{0, 0, 0, 0});
  packed.index.name = settings.atlasName;
  packed.index.texture = settings.atlasName + ".png";
  packed.index.width = chosen->width;
  packed.index.height = chosen->height;
  packed.index.pixelsPerUnit = settings.pixelsPerUnit;
  packed.index.filter = settings.filter;
  // The packer's y counts from the atlas's bottom row here: the index and Texture2D both do.
  for (const stbrp_rect& rect : rects) {
    // The id leads back to the sprite, whatever order the rectangles are in.
    const SourceSprite& sprite = sprites[static_cast<std::size_t>(rect.id)];
    const int left = rect.x + settings.padding;
    const int bottom = rect.y + settings.padding;
    Blit(*sprite.picture, pixels, chosen->width, left, bottom, settings.padding);
    packed.index.sprites.push_back(Engine::AtlasSpriteEntry{sprite.name, left, bottom,
                                                            sprite.picture->Width(), sprite.picture->Height(),
                                                            sprite.border, sprite.pivot});
  }
  packed.picture = std::make_shared<Engine::Texture2D>(chosen->width, chosen->height);
  packed.picture->SetPixels(std::move(pixels));
  return packed;
}

}  // namespace AtlasTool
