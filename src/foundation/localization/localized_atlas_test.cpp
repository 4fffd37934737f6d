// Atlases load through the game's loaders once foundation installed them: the language's
// folder first, then downloaded copies, then the built-in files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/mesh/texture_2d.h"
#include "engine/resources/resource_source.h"
#include "engine/resources/text_asset.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/png_texture.h"
#include "engine/ui/sprite_atlas.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localization_test_support.h"

namespace TavPlugin::Localization {
namespace {

// An index whose one sprite is named after where it lies, so a test sees which index answered.
std::string Index(std::string_view sprite) {
  return R"({"atlas": {"name": "Icons", "texture": "Icons.png", "width": 4, "height": 4},
             "sprites": [{"name": ")" +
         std::string(sprite) + R"(", "rect": [0, 0, 4, 4]}]})";
}

// A picture of one colour, so a test sees which picture answered.
std::string Picture(Engine::Color32 color) {
  return Engine::PngTexture::Encode(Engine::Texture2D(4, 4, color));
}

constexpr Engine::Color32 kRed{255, 0, 0, 255};
constexpr Engine::Color32 kGreen{0, 255, 0, 255};
constexpr Engine::Color32 kBlue{0, 0, 255, 255};

class LocalizedAtlasTest : public ::testing::Test {
 protected:
  LocalizedAtlasTest() {
    Engine::RegisterUiAssetLoaders();
    InstallLocalizedResourceSource();
    env.WriteBuiltIn("Atlases/Icons.atlas.json", Index("builtIn"));
    env.WriteBuiltIn("Atlases/Icons.png", Picture(kRed));
  }
  ~LocalizedAtlasTest() override { Engine::ResourceSource::Install({}); }

  // The sprite the loaded atlas holds and the colour of its picture.
  static std::pair<std::string, Engine::Color32> Loaded() {
    const std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Load("Icons");
    if (atlas == nullptr || atlas->SpriteCount() != 1) return {"<none>", {}};
    return {atlas->SpriteNames().front(), atlas->Texture()->GetPixel(0, 0)};
  }

  Testing::LocalizationTestEnvironment env;
};

TEST_F(LocalizedAtlasTest, TheLanguageFolderComesFirst) {
  env.WriteBuiltIn("zh/Atlases/Icons.atlas.json", Index("zh"));
  env.WriteBuiltIn("zh/Atlases/Icons.png", Picture(kGreen));
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(Loaded(), std::make_pair(std::string("zh"), kGreen));
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_EQ(Loaded(), std::make_pair(std::string("builtIn"), kRed)) << "en has no atlas of its own";
}

TEST_F(LocalizedAtlasTest, IndexAndPictureAreLocalizedEachOnItsOwn) {
  env.WriteBuiltIn("zh/Atlases/Icons.png", Picture(kGreen));
  Localization::SetLanguage(LanguageEnum::zh);
  Engine::LogCapture log;
  EXPECT_EQ(Loaded(), std::make_pair(std::string("builtIn"), kGreen));
  EXPECT_FALSE(log.Contains("[Atlas]")) << "a language without its own index is no fault";
}

TEST_F(LocalizedAtlasTest, ADownloadedCopyWinsOverTheBuiltInOne) {
  env.Download("Atlases_!_Icons.atlas", Index("downloaded"));
  env.Download("Atlases_!_Icons", Picture(kBlue));
  EXPECT_EQ(Loaded(), std::make_pair(std::string("downloaded"), kBlue));

  // A downloaded copy of the language's file wins over the language's built-in one too.
  env.WriteBuiltIn("zh/Atlases/Icons.atlas.json", Index("zh"));
  env.Download("zh_!_Atlases_!_Icons.atlas", Index("zh downloaded"));
  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(Loaded(), std::make_pair(std::string("zh downloaded"), kBlue));
}

TEST_F(LocalizedAtlasTest, AFileTheLoadersLackFallsBackToTheBuiltInOneWithALine) {
  env.Download("Atlases_!_Icons", "not a picture");
  Engine::LogCapture log;
  EXPECT_EQ(Loaded(), std::make_pair(std::string("builtIn"), kRed));
  EXPECT_TRUE(log.Contains("The game's loaders have no 'Atlases/Icons' for atlas 'Icons'"));
}

TEST_F(LocalizedAtlasTest, ACopyCachedAsAnotherKindIsNoPicture) {
  env.Download("Atlases_!_Icons", Picture(kBlue));
  ASSERT_NE(Res::UResources::Load<Engine::TextAsset>("Atlases/Icons"), nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(Loaded(), std::make_pair(std::string("builtIn"), kRed));
  EXPECT_TRUE(log.Contains("'Atlases/Icons' was loaded as Engine::TextAsset, not as Engine::TextureAsset"));
}

TEST_F(LocalizedAtlasTest, AnAtlasMissingEverywhereIsStillNull) {
  Engine::LogCapture log;
  EXPECT_EQ(Engine::SpriteAtlas::Load("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains("No atlas 'Nowhere'"));
}

}  // namespace
}  // namespace TavPlugin::Localization
