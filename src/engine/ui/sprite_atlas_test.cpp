/*
 * Checks atlases from files on disk to the mesh of an image that draws them. The fixture writes
 * one index and picture into a test resource folder, and the tests load them through
 * SpriteAtlas::Load or by name through FindSprite. Tests that add files of their own call
 * Resources::UnloadAll before loading them. Failures are checked by the logged line as well as by
 * the null result.
 */
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/sprite_atlas_lookup.h"
#include "engine/ui/sprite_lookup.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

// The frames stand out of number order, and "frame_2b" and "frame_" are near misses for the
// numbered search. Only the panel sets a border and pivot, so the other sprites show the defaults.
constexpr const char* kIndex = R"({"atlas": {"name": "Test", "texture": "Test.png", "width": 64, "height": 32,
                                              "pixelsPerUnit": 50, "filter": "point"},
  "sprites": [
    {"name": "panel", "rect": [0, 0, 32, 32], "border": [8, 6, 10, 4], "pivot": [0.5, 0]},
    {"name": "frame_2", "rect": [32, 0, 8, 8]},
    {"name": "frame_10", "rect": [40, 0, 8, 8]},
    {"name": "frame_1", "rect": [48, 0, 8, 8]},
    {"name": "frame_2b", "rect": [56, 0, 8, 8]},
    {"name": "frame_", "rect": [32, 8, 8, 8]},
    {"name": "icon", "rect": [48, 16, 16, 16]}]})";

// The picture: the left half (the panel) red, the right half blue.
std::string Picture() {
  // The size matches the index's 64 x 32; another size would log a warning and could clip sprites.
  Texture2D texture(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x)
      texture.SetPixel(x, y, x < 32 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
  }
  return PngTexture::Encode(texture);
}

// Sets up the loaders, the lookup and the "Test" atlas anew for each test.
class SpriteAtlasTest : public ::testing::Test {
 protected:
  SpriteAtlasTest() {
    RegisterUiAssetLoaders();
    // Comes after RegisterUiAssetLoaders so that "Test" is the default atlas, whatever lookup that
    // call installed.
    InstallAtlasSpriteLookup("Test");
    folder_.Write("Atlases/Test.atlas.json", kIndex);
    folder_.Write("Atlases/Test.png", Picture());
  }
  ~SpriteAtlasTest() override {
    // The lookup is a process-wide static, so it would outlive the test if it were not removed.
    SetSpriteLookup({});
    Screen::Reset();
  }

  // Declared before the folder, so it is built first and destroyed last.
  Runtime runtime_;
  TestResourceFolder folder_;
};

TEST_F(SpriteAtlasTest, SpritesCarryTheirRectBorderPivotAndScale) {
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Test");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->Name(), "Test");
  EXPECT_EQ(atlas->SpriteCount(), 7);
  EXPECT_EQ(atlas->SpriteNames().front(), "panel") << "index order";
  EXPECT_EQ(atlas->Texture()->filter, TextureFilter::Point) << "the index's filter";

  struct Case {
    const char* name;
    Rect rect;
    Vector4 border;
    Vector2 pivot;
  } cases[] = {
      {"panel", {0, 0, 32, 32}, {8, 6, 10, 4}, {0.5f, 0.0f}},
      {"frame_10", {40, 0, 8, 8}, {0, 0, 0, 0}, {0.5f, 0.5f}},
      {"icon", {48, 16, 16, 16}, {0, 0, 0, 0}, {0.5f, 0.5f}},
  };
  // The three cases cover a sprite with everything set, one with the defaults, and one that
  // touches the picture's top-right corner.
  for (const Case& c : cases) {
    const std::shared_ptr<Sprite> sprite = atlas->GetSprite(c.name);
    ASSERT_NE(sprite, nullptr) << c.name;
    EXPECT_EQ(sprite->name, c.name);
    EXPECT_EQ(sprite->GetRect(), c.rect) << c.name;
    EXPECT_EQ(sprite->Border(), c.border) << c.name;
    EXPECT_EQ(sprite->Pivot(), c.pivot) << c.name;
    EXPECT_EQ(sprite->PixelsPerUnit(), 50.0f) << c.name;
    EXPECT_EQ(sprite->SharedTexture(), atlas->Texture()) << "one texture for all";
  }
  // The icon's texture coordinates cover the top-right quarter of the right half.
  EXPECT_EQ(atlas->GetSprite("icon")->OuterUV(), Vector4(0.75f, 0.5f, 1.0f, 1.0f));
  // Pixel (4, 4) lies in the red half, x below 32, so this reads the decoded picture and not just
  // its size.
  const Sprite& panel = *atlas->GetSprite("panel");
  EXPECT_EQ(panel.GetTexture()->GetPixel(4, 4), (Color32{255, 0, 0, 255})) << "the picture came with it";
}

TEST_F(SpriteAtlasTest, LoadingAgainAnswersTheSameAtlasUntilResourcesAreDropped) {
  const std::shared_ptr<SpriteAtlas> first = SpriteAtlas::Load("Test");
  // Load reads and parses the index again, but the same text on the same texture answers the
  // cached atlas.
  EXPECT_EQ(SpriteAtlas::Load("Test"), first);
  // The cache key is the path of the file that was found, not the name as asked, so both spellings
  // meet in one entry.
  EXPECT_EQ(SpriteAtlas::Load("test"), first) << "found whatever the letter case";
  const std::shared_ptr<Sprite> kept = first->GetSprite("panel");
  // The cache entry itself survives this. It no longer matches because the picture is loaded into
  // a new texture object.
  Resources::UnloadAll();
  const std::shared_ptr<SpriteAtlas> again = SpriteAtlas::Load("Test");
  ASSERT_NE(again, nullptr);
  // The variable first still holds the old atlas, so the new one cannot reuse its address and the
  // comparison means something.
  EXPECT_NE(again, first) << "built on the new texture";
  EXPECT_EQ(kept->GetRect(), (Rect{0, 0, 32, 32})) << "sprites handed out stay usable";
}

TEST_F(SpriteAtlasTest, UnknownSpritesAndBrokenAtlasesAreLoggedAndGiveNull) {
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Test");
  {
    LogCapture log;
    EXPECT_EQ(atlas->GetSprite("nope"), nullptr);
    EXPECT_TRUE(log.Contains("'Test' has no sprite 'nope'"));
    EXPECT_FALSE(atlas->HasSprite("nope"));
    EXPECT_TRUE(atlas->HasSprite("icon"));
  }
  // This index names no texture, so the picture is looked for under the atlas name, as
  // "Atlases/NoPicture".
  folder_.Write("Atlases/NoPicture.atlas.json", R"({"atlas": {"width": 8, "height": 8}})");
  folder_.Write("Atlases/BadIndex.atlas.json", "{ not json");
  // A good picture stands beside the broken index, so the index alone can make that load fail.
  folder_.Write("Atlases/BadIndex.png", Picture());
  folder_.Write("Atlases/BadPicture.atlas.json", R"({"atlas": {"width": 8, "height": 8}})");
  // The bytes do not start with a PNG signature, so the file is found but cannot be decoded.
  folder_.Write("Atlases/BadPicture.png", "GIF89a");
  Resources::UnloadAll();  // the folder changed after it was first read
  struct Case {
    const char* name;
    const char* logged;
  } cases[] = {
      {"Missing", "No atlas 'Missing'"},
      {"NoPicture", "The picture 'Atlases/NoPicture' of atlas 'NoPicture' is missing"},
      {"BadIndex", "is not valid JSON"},
      {"BadPicture", "is not a readable PNG"},
      {"", "An atlas needs a name"},
  };
  // Each case captures its own log, so a line from an earlier case cannot satisfy a later one.
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Load(c.name), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(SpriteAtlasTest, APictureOfAnotherSizeIsReportedAndSpritesClippedToIt) {
  // The index promises 64 x 32 but the picture is 16 x 16. The atlas still loads, and the sprite's
  // rect is cut to what the picture has.
  folder_.Write(
      "Atlases/Small.atlas.json",
      R"({"atlas": {"width": 64, "height": 32}, "sprites": [{"name": "wide", "rect": [0, 0, 64, 32]}]})");
  Texture2D small(16, 16);
  folder_.Write("Atlases/Small.png", PngTexture::Encode(small));
  Resources::UnloadAll();
  LogCapture log;
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Small");
  ASSERT_NE(atlas, nullptr);
  EXPECT_TRUE(log.Contains("the index is for a 64 x 32 picture but the picture is 16 x 16"));
  EXPECT_EQ(atlas->GetSprite("wide")->GetRect(), (Rect{0, 0, 16, 16}));
  EXPECT_EQ(atlas->Name(), "Small") << "an index without a name takes the atlas's";
}

TEST_F(SpriteAtlasTest, NumberedSpritesComeInNumberOrder) {
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load("Test");
  std::vector<std::string> names;
  for (const auto& sprite : atlas->GetNumberedSprites("frame_"))
    names.push_back(sprite->name);
  // Sorted as text, "frame_10" would come before "frame_2"; the numbers 1, 2, 10 give this order.
  EXPECT_EQ(names, (std::vector<std::string>{"frame_1", "frame_2", "frame_10"}))
      << "frame_2b and the bare prefix are no frames";
  EXPECT_TRUE(atlas->GetNumberedSprites("walk_").empty());
  EXPECT_EQ(atlas->GetNumberedSprites("frame").size(), 0u) << "'_1' is not a number";
}

TEST_F(SpriteAtlasTest, TemplateSpriteNamesResolveThroughTheLookup) {
  // "test/icon" shows that the letter case of the atlas does not matter. "Test/" has an empty
  // sprite name and "/icon" an empty atlas name; the latter does not fall back to the default
  // atlas.
  struct Case {
    const char* name;
    const char* sprite;  // null: not found
  } cases[] = {
      {"Test/panel", "panel"}, {"Test/icon", "icon"},  {"icon", "icon"},  // bare: the default atlas
      {"test/icon", "icon"},   {"Test/nope", nullptr}, {"Other/icon", nullptr},
      {"Test/", nullptr},      {"/icon", nullptr},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const std::shared_ptr<Sprite> sprite = FindSprite(c.name);
    if (c.sprite == nullptr) {
      EXPECT_EQ(sprite, nullptr) << c.name;
      // The line quotes the whole name as it was asked for, not the part after the slash.
      EXPECT_TRUE(log.Contains(std::string("Sprite '") + c.name + "' not found")) << c.name;
    } else {
      ASSERT_NE(sprite, nullptr) << c.name;
      EXPECT_EQ(sprite->name, c.sprite) << c.name;
    }
  }
}

TEST_F(SpriteAtlasTest, ASlicedImageKeepsTheAtlasBorder) {
  // The image is 200 x 100 units, wide enough for the scaled borders: 16 + 20 across and 12 + 8
  // upwards.
  Canvas* canvas = Testing::MakeCanvas(runtime_, "Canvas", 400, 400);
  Image* image = Testing::MakeImage(runtime_, "Panel", &canvas->GetSceneObject(), {0, 0, 200, 100});
  image->SetSpriteName("Test/panel");
  image->SetType(ImageType::Sliced);
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Border(), Vector4(8, 6, 10, 4));
  image->Rebuild();
  const UiMesh& mesh = image->Mesh();
  // Nine cells with four vertices each make 36, so the cells share no vertices.
  ASSERT_EQ(mesh.vertices.size(), 36u) << "nine cells";
  // At 50 sprite pixels a unit on a 100-unit canvas one sprite pixel is 2 units: the left border
  // of 8 pixels is 16 units wide, the bottom one of 6 pixels 12 units high.
  std::vector<float> xs;
  std::vector<float> ys;
  for (const UIVertex& vertex : mesh.vertices) {
    xs.push_back(vertex.position.x);
    ys.push_back(vertex.position.y);
  }
  EXPECT_NE(std::find(xs.begin(), xs.end(), 16.0f), xs.end());
  // The right border of 10 pixels is 20 units, so its inner edge is at 180; the top one of 4
  // pixels is 8 units, with its edge at 92.
  EXPECT_NE(std::find(xs.begin(), xs.end(), 200.0f - 20.0f), xs.end());
  EXPECT_NE(std::find(ys.begin(), ys.end(), 12.0f), ys.end());
  EXPECT_NE(std::find(ys.begin(), ys.end(), 100.0f - 8.0f), ys.end());
  // The cells' texture coordinates stop at the border inside the panel's rect.
  const Vector4 inner = image->GetSprite()->InnerUV();
  // The panel spans 0 to 32 both ways: 0 + 8 and 0 + 6 on the near sides, 32 - 10 = 22 and 32 - 4
  // = 28 on the far ones.
  EXPECT_EQ(inner, Vector4(8.0f / 64, 6.0f / 32, 22.0f / 64, 28.0f / 32));
  bool innerCornerUsed = false;
  for (const UIVertex& vertex : mesh.vertices)
    innerCornerUsed |= vertex.uv0 == Vector2(inner.x, inner.y);
  EXPECT_TRUE(innerCornerUsed);
}

}  // namespace
}  // namespace Engine
