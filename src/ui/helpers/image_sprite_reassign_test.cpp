// ImageSpriteReassign loads through the game's loaders: the language's atlas first, a downloaded
// copy before the built-in one.
#include "ui/helpers/image_sprite_reassign.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/mesh/texture_2d.h"
#include "engine/object/scene_object.h"
#include "engine/resources/resource_source.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/image.h"
#include "engine/ui/png_texture.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localization_test_support.h"

namespace TavUI {
namespace {

using TavPlugin::Localization::LanguageEnum;
using TavPlugin::Localization::Localization;

// An atlas "Icons" whose one sprite, "flag", is 4 wide and as tall as `height`, so a test tells
// which copy answered by the sprite's size.
std::string Index(int height) {
  return R"({"atlas": {"name": "Icons", "texture": "Icons.png", "width": 4, "height": 16},
             "sprites": [{"name": "flag", "rect": [0, 0, 4, )" +
         std::to_string(height) + R"(]}]})";
}

class ImageSpriteReassignTest : public ::testing::Test {
 protected:
  ImageSpriteReassignTest() {
    Engine::RegisterUiAssetLoaders();
    TavPlugin::Localization::InstallLocalizedResourceSource();
    env.WriteBuiltIn("Atlases/Icons.atlas.json", Index(2));
    env.WriteBuiltIn("Atlases/Icons.png", Engine::PngTexture::Encode(Engine::Texture2D(4, 16)));
  }
  ~ImageSpriteReassignTest() override { Engine::ResourceSource::Install({}); }

  // The height of the sprite an image with the component gets, 0 for none.
  static float LoadedHeight(const std::string& atlasPath, const std::string& spriteName) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Img_Flag", Engine::TransformKind::Rect);
    Engine::Image* image = object->AddComponent<Engine::Image>();
    auto* reassign = object->AddComponent<ImageSpriteReassign>();
    reassign->atlasPath = atlasPath;
    reassign->spriteName = spriteName;
    reassign->autoResize = true;
    reassign->ReAssign();
    if (image->GetSprite() == nullptr) return 0.0f;
    EXPECT_EQ(object->GetRectTransform()->SizeDelta().y, image->GetSprite()->GetRect().height)
        << "native size";
    return image->GetSprite()->GetRect().height;
  }

  TavPlugin::Testing::LocalizationTestEnvironment env;
};

TEST_F(ImageSpriteReassignTest, TheLanguageAtlasComesFirstAndADownloadedCopyBeatsTheBuiltInOne) {
  env.WriteBuiltIn("zh/Atlases/Icons.atlas.json", Index(6));
  Localization::SetLanguage(LanguageEnum::en);
  EXPECT_EQ(LoadedHeight("Atlases/Icons", "flag"), 2.0f) << "en has no atlas of its own";

  Localization::SetLanguage(LanguageEnum::zh);
  EXPECT_EQ(LoadedHeight("Atlases/Icons", "flag"), 6.0f) << "the zh atlas";

  env.Download("zh_!_Atlases_!_Icons.atlas", Index(10));
  EXPECT_EQ(LoadedHeight("Icons", "flag"), 10.0f) << "the downloaded zh copy";
}

TEST_F(ImageSpriteReassignTest, AMissingAtlasOrSpriteLeavesTheImageWithoutASprite) {
  EXPECT_EQ(LoadedHeight("Atlases/Nowhere", "flag"), 0.0f);
  EXPECT_EQ(LoadedHeight("Atlases/Icons", "nothing"), 0.0f);
}

}  // namespace
}  // namespace TavUI
