/*
 * Tests the atlas through its public interface: pixel orientation, borders, growth, refusal when
 * full and odd bitmap sizes. Equal initial and maximum sizes pin an atlas so that it cannot grow.
 * Rows gives each bitmap row its own coverage value, so reading one pixel back shows which row
 * landed there.
 */
#include "engine/ui/font_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

// A glyph bitmap whose rows are all different: row r (top first) has coverage 10 + r.
std::vector<std::uint8_t> Rows(int width, int height) {
  std::vector<std::uint8_t> coverage;
  for (int row = 0; row < height; ++row)
    coverage.insert(coverage.end(), static_cast<std::size_t>(width), static_cast<std::uint8_t>(10 + row));
  return coverage;
}

// Strict comparisons: boxes that merely share an edge do not overlap.
bool Overlap(const AtlasPlacement& a, const AtlasPlacement& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(FontAtlasTest, WritesWhiteCoverageWithTheTopRowHighest) {
  FontAtlas atlas({64, 64});
  const auto placed = atlas.Add(3, 4, Rows(3, 4));
  ASSERT_TRUE(placed.has_value());
  const Texture2D& texture = *atlas.Texture();
  // Texture rows count from the bottom, so the bitmap's first row is the placement's top row.
  EXPECT_EQ(texture.GetPixel(placed->x, placed->y + 3), (Color32{255, 255, 255, 10}));
  // The bitmap's last row, 10 + 3 = 13, lies at the bottom.
  EXPECT_EQ(texture.GetPixel(placed->x + 2, placed->y), (Color32{255, 255, 255, 13}));
  // The border around it stays clear.
  EXPECT_EQ(texture.GetPixel(placed->x - 1, placed->y).a, 0);
  EXPECT_EQ(texture.GetPixel(placed->x + 3, placed->y).a, 0);
}

TEST(FontAtlasTest, PlacementsNeverOverlapAndKeepABorder) {
  FontAtlas atlas({128, 128});
  std::vector<AtlasPlacement> placed;
  // Mixed heights open several shelves. With borders the eight boxes cover 1426 pixels, so six
  // rounds need 8556 of the 16384 available.
  const int sizes[][2] = {{10, 12}, {5, 5}, {20, 8}, {10, 12}, {3, 30}, {12, 12}, {30, 10}, {7, 7}};
  for (int round = 0; round < 6; ++round) {
    for (const auto& size : sizes) {
      const auto one = atlas.Add(size[0], size[1], Rows(size[0], size[1]));
      ASSERT_TRUE(one.has_value());
      placed.push_back(*one);
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Widened by the border on one side of the pair only, so a neighbour's glyph may not reach
    // into this one's border.
    const AtlasPlacement grown{placed[i].x - 1, placed[i].y - 1, placed[i].width + 2, placed[i].height + 2};
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(Overlap(grown, placed[j])) << i << " " << j;
    EXPECT_GE(placed[i].x, 1);
    EXPECT_LE(placed[i].x + placed[i].width, atlas.Width() - 1);
    EXPECT_LE(placed[i].y + placed[i].height, atlas.Height() - 1);
  }
}

TEST(FontAtlasTest, GrowingKeepsPixelsInPlaceAndReplacesTheTexture) {
  FontAtlas atlas({32, 128});
  const auto first = atlas.Add(20, 20, Rows(20, 20));
  ASSERT_TRUE(first.has_value());
  // The atlas keeps outgrown textures alive, so the new one cannot reuse this address and the
  // pointer comparison is reliable.
  const Texture2D* before = atlas.Texture().get();
  const std::uint64_t generation = atlas.Generation();
  // Each box is 22 pixels with its border; two need 44, which exceeds 32 both across and up, so
  // the atlas has to grow.
  const auto second = atlas.Add(20, 20, Rows(20, 20));
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(atlas.Texture().get(), before);
  EXPECT_GT(atlas.Generation(), generation);
  EXPECT_GT(atlas.Width() * atlas.Height(), 32 * 32);
  EXPECT_EQ(atlas.Texture()->GetPixel(first->x, first->y + 19).a, 10);
  // The bottom row holds 10 + 19 = 29.
  EXPECT_EQ(atlas.Texture()->GetPixel(first->x, first->y).a, 29);
}

TEST(FontAtlasTest, AFullAtlasAtItsLargestRefusesUntilCleared) {
  FontAtlas atlas({32, 32});
  int added = 0;
  // Ends only because the atlas cannot grow and finally returns nullopt.
  while (atlas.Add(12, 12, Rows(12, 12)))
    ++added;
  EXPECT_EQ(added, 4);  // two 14-pixel boxes a row, two rows
  const std::uint64_t generation = atlas.Generation();
  atlas.Clear();
  EXPECT_GT(atlas.Generation(), generation);
  // This pixel lay inside the first glyph, which covered 1 to 12 both ways, so it had coverage
  // before Clear.
  EXPECT_EQ(atlas.Texture()->GetPixel(5, 5).a, 0);
  EXPECT_TRUE(atlas.Add(12, 12, Rows(12, 12)).has_value());
}

TEST(FontAtlasTest, RefusesABitmapOfTheWrongLength) {
  FontAtlas atlas({32, 32});
  // Twelve bytes are passed where 4 x 4 needs sixteen.
  EXPECT_FALSE(atlas.Add(4, 4, Rows(4, 3)).has_value());
}

TEST(FontAtlasTest, AZeroSizedBitmapTakesOnlyItsBorder) {
  FontAtlas atlas({32, 32});
  // Zero bytes match a 0 x 0 size, so the length check passes and a 2 x 2 box is reserved.
  EXPECT_TRUE(atlas.Add(0, 0, {}).has_value());
}

}  // namespace
}  // namespace Engine
