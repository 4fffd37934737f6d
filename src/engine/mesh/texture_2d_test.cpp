/*
 * Builds a 2 x 3 texture from six, five and seven pixels and checks that only the exact count is
 * taken.
 */
#include "engine/mesh/texture_2d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

TEST(Texture2DTest, APictureMovesInWhenItsPixelsFitAndIsWhiteWithALogLineWhenNot) {
  const Color32 red{255, 0, 0, 255};
  struct Case {
    const char* name;
    std::size_t count;
    bool taken;
  };
  const Case cases[] = {{"exactly 2 x 3", 6, true}, {"one short", 5, false}, {"one over", 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::vector<Color32> pixels(c.count, red);
    // One pixel unlike the rest shows that (0, 0) reads the first entry.
    pixels.front() = Color32{0, 0, 255, 255};
    const Texture2D texture(2, 3, std::move(pixels));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 3);
    ASSERT_EQ(texture.Pixels().size(), 6U);
    const Color32 expected = c.taken ? Color32{0, 0, 255, 255} : Color32{255, 255, 255, 255};
    EXPECT_EQ(texture.GetPixel(0, 0).b, expected.b);
    EXPECT_EQ(texture.GetPixel(0, 0).r, expected.r);
    // (1, 2) is the last entry, 2 * 2 + 1 = 5. Green is compared because red and white both have
    // 255 in their red channel.
    EXPECT_EQ(texture.GetPixel(1, 2).g, c.taken ? 0 : 255);
    EXPECT_EQ(log.Lines().empty(), c.taken);
  }
}

}  // namespace
}  // namespace Engine
