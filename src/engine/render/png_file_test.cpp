/*
 * Checks the row flip in memory, then a write and read through a real file under render-output.
 */
#include "engine/render/png_file.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PngFileTest, FlipRowsTurnsTheImageUpsideDown) {
  // Three rows of one pixel: red, green, blue from the top.
  RgbaImage image{1, 3, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}};
  FlipRows(image);
  EXPECT_EQ(image.At(0, 0)[2], 255);
  EXPECT_EQ(image.At(0, 1)[1], 255);
  EXPECT_EQ(image.At(0, 2)[0], 255);
}

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
  // The alpha of 128 in the last pixel shows that transparency survives the round trip and leaves
  // the colours unscaled.
  RgbaImage image{2, 2, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 128}};
  const std::filesystem::path path = std::filesystem::path("render-output") / "round-trip.png";
  ASSERT_TRUE(WritePng(path, image));
  const std::optional<RgbaImage> read = ReadPng(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->pixels, image.pixels);
  // 3 bytes where 2 x 2 needs 16: refused before the file is touched.
  EXPECT_FALSE(WritePng(path, RgbaImage{2, 2, {1, 2, 3}})) << "too few bytes";
}

}  // namespace
}  // namespace Engine
