/*
 * Checks PNG reading and writing down to single pixels, then loading through the resource system.
 * Most pictures are built in memory: WritePng encodes raw rows with stb_image_write through
 * Append, and Bytes presents the result to Decode. As that path does not use Encode, the row order
 * of Decode is tested independently of its counterpart. Failure cases expect both a null result
 * and a log line, read through LogCapture.
 */
#include "engine/ui/png_texture.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <span>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/sprite_lookup.h"
#include "engine/ui/texture_loader.h"

namespace Engine {
namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// A PNG as an image editor writes it: rows from the top, `channels` bytes a pixel.
std::string WritePng(int width, int height, int channels, const std::vector<unsigned char>& topFirst) {
  std::string png;
  stbi_write_png_to_func(Append, &png, width, height, channels, topFirst.data(), width * channels);
  return png;
}

// Only a view: the string must outlive its use. A temporary passed inside the Decode call lives
// until that call has returned, which is enough.
std::span<const std::byte> Bytes(const std::string& text) {
  return std::as_bytes(std::span(text));
}

// 2 x 3, top row red and green, middle row blue and half-clear white, bottom row black and grey.
const std::vector<unsigned char> kTopFirstRgba = {
    255, 0, 0,   255, 0,   255, 0,   255,  //
    0,   0, 255, 255, 255, 255, 255, 128,  //
    0,   0, 0,   255, 90,  90,  90,  255,
};

// All six pixels differ, so a missing row flip, mirrored columns or swapped channels each fail.
// The half-clear white must also keep its colour at full 255, not scaled by its alpha.
TEST(PngTextureTest, TheTopRowOfTheFileIsTheTopRowOfTheTexture) {
  const std::shared_ptr<Texture2D> texture =
      PngTexture::Decode(Bytes(WritePng(2, 3, 4, kTopFirstRgba)), "tiny");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(texture->name, "tiny");
  struct Case {
    int x, y;
    Color32 color;
  } cases[] = {
      {0, 2, {255, 0, 0, 255}}, {1, 2, {0, 255, 0, 255}},      // top row: highest y
      {0, 1, {0, 0, 255, 255}}, {1, 1, {255, 255, 255, 128}},  //
      {0, 0, {0, 0, 0, 255}},   {1, 0, {90, 90, 90, 255}},     // bottom row: y 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(texture->GetPixel(c.x, c.y), c.color) << c.x << "," << c.y;
}

// A single grey value must be spread over red, green and blue, and alpha becomes 255 only where
// the file has none: grey 77 with alpha 10 keeps the 10.
TEST(PngTextureTest, PicturesWithoutAlphaOrColourBecomeOpaqueRgba) {
  struct Case {
    const char* label;
    int channels;
    std::vector<unsigned char> pixel;
    Color32 expected;
  } cases[] = {
      {"grey", 1, {77}, {77, 77, 77, 255}},
      {"grey and alpha", 2, {77, 10}, {77, 77, 77, 10}},
      {"rgb", 3, {1, 2, 3}, {1, 2, 3, 255}},
      {"rgba", 4, {1, 2, 3, 4}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<Texture2D> texture =
        PngTexture::Decode(Bytes(WritePng(1, 1, c.channels, c.pixel)), c.label);
    ASSERT_NE(texture, nullptr) << c.label;
    EXPECT_EQ(texture->GetPixel(0, 0), c.expected) << c.label;
  }
}

TEST(PngTextureTest, BrokenBytesAreLoggedAndGiveNoTexture) {
  const std::string good = WritePng(2, 3, 4, kTopFirstRgba);
  struct Case {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "certainly not a picture"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"signature only", good.substr(0, 8)},
  };
  for (const Case& c : cases) {
    // One capture for each case, so the message of an earlier case cannot satisfy a later check.
    LogCapture log;
    EXPECT_EQ(PngTexture::Decode(Bytes(c.bytes), "broken.png"), nullptr) << c.label;
    EXPECT_TRUE(log.Contains("'broken.png' is not a readable PNG")) << c.label;
  }
  LogCapture log;
  EXPECT_EQ(PngTexture::ReadFile("/nonexistent/picture.png"), nullptr);
  EXPECT_TRUE(log.Contains("cannot be opened"));
}

TEST(PngTextureTest, EncodedTexturesDecodeToTheSamePixelsAndBytes) {
  Texture2D texture(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Red tells the column (0 to 200) and green the row (0 to 180), so a misplaced pixel shows;
      // alpha runs from 255 down to 248, so its loss shows too.
      texture.SetPixel(x, y,
                       {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 7,
                        static_cast<std::uint8_t>(255 - x - y)});
    }
  }
  const std::string png = PngTexture::Encode(texture);
  const std::shared_ptr<Texture2D> decoded = PngTexture::Decode(Bytes(png), "round trip");
  ASSERT_NE(decoded, nullptr);
  // This alone would also pass if neither direction turned the rows over, which is why the file's
  // rows are read directly further down.
  EXPECT_EQ(decoded->Pixels(), texture.Pixels());
  EXPECT_EQ(PngTexture::Encode(*decoded), png) << "the same pixels give the same bytes";

  // A viewer shows the file's first row at the top: that must be the texture's highest row.
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* topFirst = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                            static_cast<int>(png.size()), &width, &height, &channels, 4);
  ASSERT_NE(topFirst, nullptr);
  // Index 1 is the green of the file's first pixel. Row 3 holds 3 * 60 = 180; without the flip it
  // would be row 0 with 0.
  EXPECT_EQ(topFirst[1], texture.GetPixel(0, 3).g);
  EXPECT_EQ(topFirst[1], 180);
  stbi_image_free(topFirst);
}

TEST(PngTextureTest, PngResourcesLoadAsTexturesNamedByTheirPath) {
  // Declared first and therefore destroyed last, after the folder and the log capture. The loaders
  // are registered before anything is loaded.
  Runtime runtime;
  TestResourceFolder folder;
  RegisterUiAssetLoaders();
  folder.Write("Pictures/Tiny.png", WritePng(2, 3, 4, kTopFirstRgba));
  // Present but undecodable, so the failure comes from the decoder; the missing path below is a
  // separate case with its own message.
  folder.Write("Pictures/Broken.png", "not a png at all");

  const std::shared_ptr<Texture2D> texture = TextureLoader::Load("Pictures/Tiny");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "Pictures/Tiny");
  EXPECT_EQ(texture->GetPixel(0, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture->filter, TextureFilter::Bilinear);
  // Compares pointers: the second load must return the very same texture, not an equal one.
  EXPECT_EQ(TextureLoader::Load("pictures/tiny"), texture) << "cached, found whatever the letter case";
  const TextureAsset* asset = Resources::Load<TextureAsset>("Pictures/Tiny");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->SharedTexture(), texture);

  LogCapture log;
  EXPECT_EQ(TextureLoader::Load("Pictures/Broken"), nullptr);
  EXPECT_TRUE(log.Contains("'Pictures/Broken.png' could not be loaded as TextureAsset"));
  EXPECT_TRUE(log.Contains("is not a readable PNG"));
  // Drops the lines about the broken picture, so the next check sees only what the missing one
  // logs.
  log.Clear();
  EXPECT_EQ(TextureLoader::Load("Pictures/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("'Pictures/Missing' not found"));

  // Images keep the texture they show after Resources lets go of it.
  Resources::UnloadAll();
  // The shared pointer held here keeps the pixels alive; (1, 2) is the green top right pixel.
  EXPECT_EQ(texture->GetPixel(1, 2), (Color32{0, 255, 0, 255}));
  // The old texture still exists, so a new one cannot have its address; different pointers
  // therefore prove a second load.
  EXPECT_NE(TextureLoader::Load("Pictures/Tiny"), texture) << "loaded afresh";
  SetSpriteLookup({});
}

}  // namespace
}  // namespace Engine
