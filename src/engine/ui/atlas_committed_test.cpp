// The atlases under resources/Atlases/ are generated from art/atlases/ and committed. These
// tests catch an atlas that was not regenerated after its art changed: a sprite added, removed,
// resized or given another border.

#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/atlas_registration.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/sprite_lookup.h"
#include "foundation/json/j_object.h"
#include "foundation/json/j_token.h"

namespace Engine {
namespace {

namespace Json = TavPlugin::Data::Json;

// Points into the source tree, not the build output, so the tests compare the committed atlases
// with the art itself and need that tree at run time.
const std::filesystem::path kArt = std::filesystem::path(GAME_SOURCE_DIR) / "art/atlases";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string rather than an error, so the caller's own checks have to notice it.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

// A dimension stays 0 when the SVG does not state it as a whole number.
struct SvgSize {
  int width = 0;
  int height = 0;
};

// The pixel size each SVG of an atlas folder states on its <svg> element, by sprite name.
std::map<std::string, SvgSize> SvgSizes(const std::filesystem::path& folder) {
  std::map<std::string, SvgSize> sizes;
  // Confines the search to the opening <svg> tag; otherwise the width of a shape inside the
  // drawing could be taken for the size of the picture.
  const std::regex svgTag(R"re(<svg\b[^>]*>)re");
  // The leading whitespace keeps attributes such as stroke-width from matching. Only digits may
  // stand between the quotes, so "64" gives 64, while "64px" and "64.5" do not match and leave 0.
  const std::regex width(R"re(\swidth="(\d+)")re");
  const std::regex height(R"re(\sheight="(\d+)")re");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string text = ReadText(entry.path());
    std::smatch tag;
    std::smatch w;
    std::smatch h;
    SvgSize size;
    if (std::regex_search(text, tag, svgTag)) {
      const std::string element = tag.str();
      if (std::regex_search(element, w, width)) size.width = std::stoi(w[1]);
      if (std::regex_search(element, h, height)) size.height = std::stoi(h[1]);
    }
    // Stored even when no size was found. The sprite then still counts, and the size check names
    // it in its failure, instead of the file silently dropping out of the comparison. For
    // button.svg the key is "button".
    sizes[entry.path().stem().string()] = size;
  }
  return sizes;
}

// The parameter is both the name the atlas is loaded by and the name of its folder under kArt, so
// the two must stay equal.
class CommittedAtlasTest : public ::testing::TestWithParam<std::string> {
 protected:
  CommittedAtlasTest() {
    Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    RegisterUiAssetLoaders();
  }
  // The sprite lookup is cleared before the resources are unloaded, and the folder override is
  // lifted last, so nothing set here carries over into later tests in the same process.
  ~CommittedAtlasTest() override {
    SetSpriteLookup({});
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
  }

  // As a member it is constructed before the constructor body and destroyed after the destructor
  // body, so it is there for both the loader registration and UnloadAll.
  Runtime runtime_;
};

TEST_P(CommittedAtlasTest, HoldsEverySvgAtItsSizeWithTheBordersOfItsSettings) {
  const std::string name = GetParam();
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(name);
  ASSERT_NE(atlas, nullptr) << "regenerate with: cmake --build <build> --target atlases";
  const std::map<std::string, SvgSize> svgs = SvgSizes(kArt / name);
  ASSERT_FALSE(svgs.empty());
  // Together with the HasSprite check below this works both ways: each SVG has a sprite, and equal
  // counts leave no room for a sprite whose SVG was deleted.
  EXPECT_EQ(atlas->SpriteCount(), static_cast<int>(svgs.size())) << "a sprite was added or removed";
  for (const auto& [sprite, size] : svgs) {
    // An assertion rather than an expectation, because the next line dereferences the sprite.
    ASSERT_TRUE(atlas->HasSprite(sprite)) << sprite << " is not in the atlas";
    const Rect rect = atlas->GetSprite(sprite)->GetRect();
    EXPECT_EQ(rect.width, static_cast<float>(size.width)) << sprite;
    EXPECT_EQ(rect.height, static_cast<float>(size.height)) << sprite;
  }

  const Json::JTokenPtr settings = Json::JToken::Parse(ReadText(kArt / name / "sprites.json"));
  for (const std::string& sprite : atlas->SpriteNames()) {
    const Json::JObjectPtr described = (*settings)["sprites"]->OptObject();
    // Sprites without an entry in sprites.json are allowed. They leave detail and border null, so
    // the expected border stays zero, and an atlas that still carries a border since removed from
    // the settings fails.
    const Json::JTokenPtr detail = described->Contains(sprite) ? (*described)[sprite] : nullptr;
    const Json::JTokenPtr border = detail != nullptr && detail->IsObject() ? (*detail)["border"] : nullptr;
    Vector4 expected(0.0f);
    if (border != nullptr && border->IsArray()) {
      expected = {border->Item(0)->AsFloat(), border->Item(1)->AsFloat(), border->Item(2)->AsFloat(),
                  border->Item(3)->AsFloat()};
    }
    EXPECT_EQ(atlas->GetSprite(sprite)->Border(), expected) << sprite;
  }
}

TEST_P(CommittedAtlasTest, SpritesAreDrawnAndApartFromEachOther) {
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(GetParam());
  ASSERT_NE(atlas, nullptr);
  const Texture2D& texture = *atlas->Texture();
  const std::vector<std::string>& names = atlas->SpriteNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Rect a = atlas->GetSprite(names[i])->GetRect();
    EXPECT_GE(a.XMin(), 0.0f) << names[i];
    EXPECT_GE(a.YMin(), 0.0f) << names[i];
    EXPECT_LE(a.XMax(), static_cast<float>(texture.Width())) << names[i];
    EXPECT_LE(a.YMax(), static_cast<float>(texture.Height())) << names[i];
    // Every starter sprite is solid in its middle; a blank one means the art failed to render.
    const Color32 centre =
        texture.GetPixel(static_cast<int>(a.x + a.width / 2), static_cast<int>(a.y + a.height / 2));
    EXPECT_EQ(centre.a, 255) << names[i];
    // Starting at i + 1 compares each pair once: 4 sprites need 6 comparisons.
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      const Rect b = atlas->GetSprite(names[j])->GetRect();
      // Two rects are apart if one ends before the other begins on either axis. Touching edges
      // pass: a sprite that ends at x = 32 and another that starts at 32 share no pixel.
      const bool apart =
          a.XMax() <= b.XMin() || b.XMax() <= a.XMin() || a.YMax() <= b.YMin() || b.YMax() <= a.YMin();
      EXPECT_TRUE(apart) << names[i] << " overlaps " << names[j];
    }
  }
}

// These names must match the folder list in the test below, which fails when an art folder is
// added without being covered here.
INSTANTIATE_TEST_SUITE_P(Atlases, CommittedAtlasTest, ::testing::Values("UI", "WallPaper"));

TEST(CommittedAtlasesTest, EveryArtFolderHasAnAtlasTest) {
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(kArt)) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no particular order, so the names are sorted before the comparison
  // with a fixed list.
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders, (std::vector<std::string>{"UI", "WallPaper"}))
      << "add the new atlas to INSTANTIATE_TEST_SUITE_P above";
}

}  // namespace
}  // namespace Engine
