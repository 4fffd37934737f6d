/*
 * Encodes short texts through QRCodeTexture::Encode and checks the resulting texture in two ways:
 * a scanner helper reads the text back, and module probes compare single pixels with the expected
 * layout. The probes work in module coordinates counted from the displayed top-left, quiet zone
 * included, and convert them to texture rows that count from the bottom. The remaining tests cover
 * the style fields, the logged fallbacks for unusable input and the default module size.
 */
#include "engine/ui/qr_code_texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/testing/qr_scan.h"

namespace Engine {
namespace {

// Compares with opaque black, so it can only judge textures made with the default dark colour; in
// any other style each module would read as not dark.
bool Dark(const Texture2D& texture, int moduleSize, int column, int rowFromTop) {
  // The middle of the module, rows counted from the top as displayed.
  const int x = column * moduleSize + moduleSize / 2;
  // Flips the row: with 6-pixel modules and a height of 174, row 0 from the top is sampled at y =
  // 174 - 1 - 3 = 170, and row 28 at y = 2.
  const int y = texture.Height() - 1 - (rowFromTop * moduleSize + moduleSize / 2);
  return texture.GetPixel(x, y) == Color32{0, 0, 0, 255};
}

// Whether a finder pattern (7 x 7: dark ring, light ring, dark 3 x 3) starts at the module.
bool FinderAt(const Texture2D& texture, int moduleSize, int column, int row) {
  for (int dy = 0; dy < 7; ++dy) {
    for (int dx = 0; dx < 7; ++dx) {
      // The larger of the two distances from the centre numbers the square rings: 3 is the outer
      // ring, 2 the light one, 1 and 0 the dark 3 x 3 core. Only ring 2 is expected light.
      const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
      if (Dark(texture, moduleSize, column + dx, row + dy) != (ring != 2)) return false;
    }
  }
  return true;
}

TEST(QRCodeTextureTest, ScannersReadBackTheText) {
  // The first four are pure ASCII and the last two are not, so both the plain string path and the
  // UTF-8 path with its ECI header are scanned.
  const char* texts[] = {
      "HELLO WORLD",
      "Hello, world! mixed Case 123",
      "https://example.com/games/match?level=12&lang=en",
      "01234567890123456789",
      "扫码下载游戏：三消乐园",
      "繁體中文與English混合 ✓",
  };
  for (const char* text : texts) {
    const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode(text, 4);
    ASSERT_NE(texture, nullptr) << text;
    // Comparing the whole list also demands that exactly one code is found.
    EXPECT_EQ(Testing::ScanQRCodes(*texture), (std::vector<std::string>{text})) << text;
  }
}

TEST(QRCodeTextureTest, ModulesQuietZoneAndOrientation) {
  const int moduleSize = 6;
  const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode("ROWS", moduleSize);
  ASSERT_NE(texture, nullptr);
  // "ROWS" fits the smallest symbol, 21 modules, framed by 4 quiet modules on each side.
  EXPECT_EQ(texture->Width(), (21 + 8) * moduleSize);
  EXPECT_EQ(texture->Height(), texture->Width());
  EXPECT_EQ(texture->filter, TextureFilter::Point);
  // 29 is 21 symbol modules plus 4 quiet ones on each side, so 28 is the last index and 28 - quiet
  // walks inward from the far edge.
  for (int i = 0; i < 29; ++i) {
    for (int quiet = 0; quiet < 4; ++quiet) {
      EXPECT_FALSE(Dark(*texture, moduleSize, i, quiet)) << "top quiet zone";
      EXPECT_FALSE(Dark(*texture, moduleSize, i, 28 - quiet)) << "bottom quiet zone";
      EXPECT_FALSE(Dark(*texture, moduleSize, quiet, i)) << "left quiet zone";
      EXPECT_FALSE(Dark(*texture, moduleSize, 28 - quiet, i)) << "right quiet zone";
    }
  }
  // Finder patterns sit top-left, top-right and bottom-left as displayed; a picture turned
  // upside down would have one bottom-right instead of top-right.
  EXPECT_TRUE(FinderAt(*texture, moduleSize, 4, 4));
  // A finder is 7 modules wide, so the far one starts at 21 - 7 = 14 within the symbol, after the
  // 4 quiet modules.
  EXPECT_TRUE(FinderAt(*texture, moduleSize, 4 + 14, 4));
  EXPECT_TRUE(FinderAt(*texture, moduleSize, 4, 4 + 14));
  EXPECT_FALSE(FinderAt(*texture, moduleSize, 4 + 14, 4 + 14));
  // Every pixel is one of the two colours, module edges unblurred.
  for (const Color32& pixel : texture->Pixels()) {
    EXPECT_TRUE(pixel == (Color32{0, 0, 0, 255}) || pixel == (Color32{255, 255, 255, 255}));
  }
}

TEST(QRCodeTextureTest, ColoursLevelAndQuietZoneFollowTheStyle) {
  QRCodeStyle style;
  style.dark = {20, 40, 120, 255};
  style.light = {250, 240, 200, 255};
  style.level = QRErrorCorrection::High;
  style.quietZone = 0;
  const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode("STYLE", 3, style);
  ASSERT_NE(texture, nullptr);
  // Texture row Height() - 1 is the top as displayed, and with no quiet zone its first pixel
  // belongs to the finder's dark outer ring.
  EXPECT_EQ(texture->GetPixel(0, texture->Height() - 1), style.dark) << "no quiet zone: the finder's corner";
  // At one pixel a module the width is the module count itself, and both pictures have the same
  // quiet zone, so comparing widths compares symbol sizes.
  const std::shared_ptr<Texture2D> low = QRCodeTexture::Encode(std::string(60, 'A'), 1);
  QRCodeStyle high;
  high.level = QRErrorCorrection::High;
  const std::shared_ptr<Texture2D> robust = QRCodeTexture::Encode(std::string(60, 'A'), 1, high);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(robust, nullptr);
  EXPECT_GT(robust->Width(), low->Width()) << "more error correction needs a larger symbol";
  EXPECT_EQ(Testing::ScanQRCodes(*QRCodeTexture::Encode("STYLE", 4, high)),
            (std::vector<std::string>{"STYLE"}));
}

TEST(QRCodeTextureTest, BadInputIsLoggedWithASafeAnswer) {
  {
    LogCapture log;
    EXPECT_EQ(QRCodeTexture::Encode(""), nullptr);
    EXPECT_TRUE(log.Contains("empty text"));
  }
  {
    LogCapture log;
    // The largest symbol holds 2953 bytes at the lowest correction level, so 4000 lower-case
    // letters cannot fit; the encoder then reports ERANGE, which selects this message.
    EXPECT_EQ(QRCodeTexture::Encode(std::string(4000, 'x')), nullptr);
    EXPECT_TRUE(log.Contains("too long for a QR code"));
  }
  {
    LogCapture log;
    const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode("TINY", 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 29) << "one pixel a module";
    EXPECT_TRUE(log.Contains("below 1"));
  }
  {
    LogCapture log;
    const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode("HUGE", 1000);
    ASSERT_NE(texture, nullptr);
    // 29 modules of 1000 pixels would be 29000 pixels a side. The module size drops to 4096 / 29 =
    // 141, giving a side of 4089, still a multiple of 29.
    EXPECT_LE(texture->Width(), QRCodeTexture::kMaximumSide);
    EXPECT_EQ(texture->Width() % 29, 0) << "whole modules still";
    EXPECT_TRUE(log.Contains("exceed"));
  }
  // The length is given because a string built from the literal alone would end at the NUL.
  const std::string withNul("A\0B", 3);
  const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode(withNul, 4);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(Testing::ScanQRCodes(*texture), (std::vector<std::string>{withNul}))
      << "a NUL byte does not cut the text";
}

TEST(QRCodeTextureTest, TheDefaultModuleIsTwentyPixels) {
  const std::shared_ptr<Texture2D> texture = QRCodeTexture::Encode("DEFAULT");
  ASSERT_NE(texture, nullptr);
  // Guards the default argument: 29 modules of 20 pixels make a side of 580.
  EXPECT_EQ(texture->Width(), 29 * QRCodeTexture::kDefaultModuleSize);
}

}  // namespace
}  // namespace Engine
