/*
 * Builds a real text on a canvas, adds effects to its object and compares the resulting mesh with
 * the plain one. The plain mesh is taken first, then the effect is added or changed, and the
 * canvas update rebuilds the mesh. The checks lean on the block layout: every copy holds the glyph
 * quads in the text's own order and the original comes last, so vertex i of block b is at b times
 * the plain vertex count plus i. Within a quad the corners run bottom-left, top-left, top-right,
 * bottom-right.
 */
#include "engine/ui/text_mesh_effect.h"

#include <gtest/gtest.h>

#include "engine/ui/bevel.h"
#include "engine/ui/character_limit.h"
#include "engine/ui/gradient.h"
#include "engine/ui/outline.h"
#include "engine/ui/overlay_texture.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/text_depth.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

// Members are initialised in the order they are declared, so runtime_ has to stay above canvas_,
// whose initialiser uses it.
class TextMeshEffectTest : public ::testing::Test {
 protected:
  ~TextMeshEffectTest() override { Screen::Reset(); }

  // "abc de": five glyph quads.
  Text* MakeText() {
    // Each call makes a new object under the same canvas, so cases in a loop do not inherit
    // effects from earlier ones. The text's alpha of one half makes it visible whether an effect
    // multiplies by it.
    Text* text = Testing::MakeRect(runtime_, "Label", &canvas_->GetSceneObject(), {0, 0, 300, 100})
                     ->AddComponent<Text>();
    text->SetText("abc de");
    text->SetFontSize(20);
    text->SetColor(Color{1.0f, 1.0f, 1.0f, 0.5f});
    return text;
  }
  // Forces the pending rebuild before handing out the mesh. The result is a reference into the
  // text, so a test that needs the plain mesh for later copies its vertices before adding an
  // effect.
  static const UiMesh& Built(Text* text) {
    Canvas::ForceUpdateCanvases();
    return text->Mesh();
  }

  Runtime runtime_;
  Canvas* canvas_ = Testing::MakeCanvas(runtime_, "Canvas", 800, 600);
};

// The factor counts the original too: an outline is four copies plus one, and the default
// TextDepth four layers plus one. Effects on one object work on each other's output, so Shadow and
// Outline multiply to 2 * 5 = 10, or 200 vertices. A quad has 4 vertices and 6 indices, so the
// five glyphs start from 20 and 30.
TEST_F(TextMeshEffectTest, EachEffectMultipliesTheMeshByItsCopies) {
  const struct {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*add)(SceneObject&);
    std::size_t times;
  } cases[] = {
      {"Shadow", [](SceneObject& o) { o.AddComponent<Shadow>(); }, 2},
      {"Outline", [](SceneObject& o) { o.AddComponent<Outline>(); }, 5},
      {"Bevel", [](SceneObject& o) { o.AddComponent<Bevel>(); }, 3},
      {"TextDepth 4", [](SceneObject& o) { o.AddComponent<TextDepth>(); }, 5},
      {"TextDepth 0", [](SceneObject& o) { o.AddComponent<TextDepth>()->SetLayers(0); }, 1},
      {"Gradient", [](SceneObject& o) { o.AddComponent<Gradient>(); }, 1},
      {"Shadow + Outline",
       [](SceneObject& o) {
         o.AddComponent<Shadow>();
         o.AddComponent<Outline>();
       },
       10},
  };
  for (const auto& c : cases) {
    Text* text = MakeText();
    const std::size_t plain = Built(text).vertices.size();
    ASSERT_EQ(plain, 20u);
    c.add(text->GetSceneObject());
    const UiMesh& mesh = Built(text);
    EXPECT_EQ(mesh.vertices.size(), plain * c.times) << c.name;
    EXPECT_EQ(mesh.indices.size(), 30u * c.times) << c.name;
    // A copy whose indices were shifted too far would point past the vertices, which the counts
    // alone do not show.
    for (std::uint32_t index : mesh.indices)
      ASSERT_LT(index, mesh.vertices.size()) << c.name;
  }
}

TEST_F(TextMeshEffectTest, AShadowIsAShiftedRecolouredCopyDrawnFirst) {
  Text* text = MakeText();
  // A copy by value, since the text's mesh is rebuilt once the shadow is there.
  const std::vector<UIVertex> original = Built(text).vertices;
  auto* shadow = text->GetSceneObject().AddComponent<Shadow>();
  shadow->SetEffectDistance({2.0f, -3.0f});
  shadow->SetEffectColor(Color{0.0f, 0.0f, 1.0f, 0.5f});
  const UiMesh& mesh = Built(text);
  ASSERT_EQ(mesh.vertices.size(), 2 * original.size());
  for (std::size_t i = 0; i < original.size(); ++i) {
    const UIVertex& copy = mesh.vertices[i];
    EXPECT_FLOAT_EQ(copy.position.x, original[i].position.x + 2.0f);
    EXPECT_FLOAT_EQ(copy.position.y, original[i].position.y - 3.0f);
    // Half the effect's alpha of the text's half alpha.
    EXPECT_EQ(copy.color, (Color32{0, 0, 255, 64}));
    EXPECT_EQ(copy.uv0, original[i].uv0);
    EXPECT_EQ(mesh.vertices[original.size() + i], original[i]) << "the original comes last, unchanged";
  }
  // Without the text's alpha only the effect's own 0.5 remains, stored as 128.
  shadow->SetUseGraphicAlpha(false);
  EXPECT_EQ(Built(text).vertices[0].color, (Color32{0, 0, 255, 128}));
}

TEST_F(TextMeshEffectTest, AnOutlineSurroundsEveryGlyphDiagonally) {
  Text* text = MakeText();
  const std::vector<UIVertex> original = Built(text).vertices;
  text->GetSceneObject().AddComponent<Outline>()->SetEffectDistance({1.5f, 1.5f});
  const UiMesh& mesh = Built(text);
  // The order in which the copies are appended matters here, because each block is compared with
  // the offset at its own position. The fifth offset is zero: that block is the original.
  const Vector2 expected[] = {{1.5f, 1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {-1.5f, -1.5f}, {0.0f, 0.0f}};
  for (std::size_t block = 0; block < 5; ++block) {
    // Looks at the first vertex of each block, at 0, 20, 40, 60 and 80.
    const UIVertex& vertex = mesh.vertices[block * original.size()];
    EXPECT_FLOAT_EQ(vertex.position.x - original[0].position.x, expected[block].x) << block;
    EXPECT_FLOAT_EQ(vertex.position.y - original[0].position.y, expected[block].y) << block;
  }
}

TEST_F(TextMeshEffectTest, DisablingAnEffectRestoresThePlainMesh) {
  Text* text = MakeText();
  auto* outline = text->GetSceneObject().AddComponent<Outline>();
  EXPECT_EQ(Built(text).vertices.size(), 100u);
  // Disabling has to mark the graphic dirty through OnDisable, or the next update would leave the
  // 100 outlined vertices in place.
  outline->SetEnabled(false);
  EXPECT_EQ(Built(text).vertices.size(), 20u);
}

// The limit counts glyphs, not quads, so two glyphs with an outline keep 2 * 4 * 5 = 40 vertices
// in either order. A limit of -1 means no limit, 0 removes everything, and 9 is more than the five
// glyphs there are and changes nothing.
TEST_F(TextMeshEffectTest, CharacterLimitCountsVisibleGlyphsWhereverItSits) {
  const struct {
    const char* name;
    bool limitFirst;
    bool outline;
    int limit;
    std::size_t vertices;
  } cases[] = {
      {"plain 3", true, false, 3, 12},       {"plain 0", true, false, 0, 0},
      {"plain none", true, false, -1, 20},   {"plain above count", true, false, 9, 20},
      {"before outline", true, true, 2, 40}, {"after outline", false, true, 2, 40},
  };
  for (const auto& c : cases) {
    Text* text = MakeText();
    SceneObject& object = text->GetSceneObject();
    // The order in which the components are added is what the last two cases vary: the limit cuts
    // either the plain mesh or the five finished blocks.
    if (!c.limitFirst && c.outline) object.AddComponent<Outline>();
    object.AddComponent<CharacterLimit>()->SetMaxCharacters(c.limit);
    if (c.limitFirst && c.outline) object.AddComponent<Outline>();
    const UiMesh& mesh = Built(text);
    EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.name;
    EXPECT_EQ(mesh.indices.size(), c.vertices / 4 * 6) << c.name;
    for (std::uint32_t index : mesh.indices)
      ASSERT_LT(index, mesh.vertices.size()) << c.name;
  }
}

TEST_F(TextMeshEffectTest, CharacterLimitAfterAnOutlineKeepsEachGlyphsRim) {
  Text* text = MakeText();
  const std::vector<UIVertex> original = Built(text).vertices;
  text->GetSceneObject().AddComponent<Outline>();
  text->GetSceneObject().AddComponent<CharacterLimit>()->SetMaxCharacters(1);
  const UiMesh& mesh = Built(text);
  // One glyph in five blocks of 4 vertices. The plain text also has 20, so the comparison below is
  // needed to tell the two apart.
  ASSERT_EQ(mesh.vertices.size(), 20u);
  // The last block is the first glyph itself; the four before it its rim.
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(mesh.vertices[16 + i], original[i]);
}

TEST_F(TextMeshEffectTest, AGradientTintsFromStartToEnd) {
  Text* text = MakeText();
  // The gradient multiplies the text's colour, so white lets its own colours come through
  // unchanged.
  text->SetColor(Color::white);
  text->SetText("H");
  auto* gradient = text->GetSceneObject().AddComponent<Gradient>();
  gradient->SetStartColor(Color::red);
  gradient->SetEndColor(Color::blue);
  const UiMesh& vertical = Built(text);
  ASSERT_EQ(vertical.vertices.size(), 4u);
  EXPECT_EQ(vertical.vertices[1].color, (Color32{255, 0, 0, 255})) << "top-left: start";
  EXPECT_EQ(vertical.vertices[0].color, (Color32{0, 0, 255, 255})) << "bottom-left: end";
  gradient->SetDirection(GradientDirection::Horizontal);
  const UiMesh& horizontal = Built(text);
  EXPECT_EQ(horizontal.vertices[0].color, (Color32{255, 0, 0, 255})) << "left: start";
  EXPECT_EQ(horizontal.vertices[3].color, (Color32{0, 0, 255, 255})) << "right: end";
}

TEST_F(TextMeshEffectTest, AGradientMultipliesRichTextColours) {
  Text* text = MakeText();
  text->SetColor(Color::white);
  text->SetText("<color=#FF0000>I</color>");
  auto* gradient = text->GetSceneObject().AddComponent<Gradient>();
  gradient->SetStartColor(Color::white);
  gradient->SetEndColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
  const UiMesh& mesh = Built(text);
  EXPECT_EQ(mesh.vertices[1].color, (Color32{255, 0, 0, 255}));
  // Half of 255 is 127.5, which rounds to 128. Green and blue stay 0 because the tag's red has
  // none to scale.
  EXPECT_EQ(mesh.vertices[0].color, (Color32{128, 0, 0, 255}));
}

TEST_F(TextMeshEffectTest, PerCharacterGradientsRunOverEachGlyph) {
  Text* text = MakeText();
  text->SetColor(Color::white);
  text->SetText("g H");  // a descender and a cap: different boxes
  auto* gradient = text->GetSceneObject().AddComponent<Gradient>();
  // The default gradient runs from white to black. Spread over the whole text, H would not reach
  // black, because its bottom is above the descender of g. Only a gradient over each glyph's own
  // box gives both quads the full range.
  gradient->SetPerCharacter(true);
  const UiMesh& mesh = Built(text);
  ASSERT_EQ(mesh.vertices.size(), 8u);
  for (std::size_t quad = 0; quad < 2; ++quad) {
    EXPECT_EQ(mesh.vertices[quad * 4 + 1].color, (Color32{255, 255, 255, 255})) << quad;
    EXPECT_EQ(mesh.vertices[quad * 4].color, (Color32{0, 0, 0, 255})) << quad;
  }
}

TEST_F(TextMeshEffectTest, TextDepthStacksLayersDeepestFirst) {
  Text* text = MakeText();
  const std::vector<UIVertex> original = Built(text).vertices;
  auto* depth = text->GetSceneObject().AddComponent<TextDepth>();
  depth->SetLayers(3);
  depth->SetDepthOffset({1.0f, -1.0f});
  // The text is half transparent, so its alpha is left out to let the colours below compare
  // exactly.
  depth->SetUseGraphicAlpha(false);
  const UiMesh& mesh = Built(text);
  ASSERT_EQ(mesh.vertices.size(), 4 * original.size());
  for (std::size_t layer = 0; layer < 3; ++layer) {
    // The first block is the deepest, so with three layers the blocks are shifted by 3, 2 and 1
    // steps of the offset, and the fourth is the original.
    const float steps = static_cast<float>(3 - layer);
    EXPECT_FLOAT_EQ(mesh.vertices[layer * original.size()].position.x, original[0].position.x + steps)
        << layer;
  }
  EXPECT_EQ(mesh.vertices[2 * original.size()].color, Color32::FromColor(depth->DepthColor())) << "nearest";
  EXPECT_EQ(mesh.vertices[0].color, Color32::FromColor(depth->FarColor())) << "deepest";
}

TEST_F(TextMeshEffectTest, AnOverlayTextureTintsOrFillsTheSecondUv) {
  // Left half red, right half green.
  auto picture = std::make_shared<Texture2D>(2, 1);
  picture->SetPixel(0, 0, {255, 0, 0, 255});
  picture->SetPixel(1, 0, {0, 255, 0, 255});
  // Point sampling reads a single pixel, so the edges give pure red and pure green without any
  // blending.
  picture->filter = TextureFilter::Point;

  Text* text = MakeText();
  text->SetColor(Color::white);
  text->SetText("I I");
  auto* overlay = text->GetSceneObject().AddComponent<OverlayTexture>();
  EXPECT_EQ(Built(text).vertices[0].color, (Color32{255, 255, 255, 255})) << "no picture: untouched";
  overlay->SetTexture(picture);
  const UiMesh& tinted = Built(text);
  ASSERT_EQ(tinted.vertices.size(), 8u);
  EXPECT_EQ(tinted.vertices[0].color, (Color32{255, 0, 0, 255})) << "the left edge";
  // Vertex 7 is the bottom-right corner of the second glyph, where the picture's horizontal
  // coordinate reaches 1.
  EXPECT_EQ(tinted.vertices[7].color, (Color32{0, 255, 0, 255})) << "the right edge";

  // In this mode the colours are left alone and the picture coordinates go to uv1, from (0, 0) at
  // the text's bottom-left to (1, 1) at its top-right, which is vertex 6.
  overlay->SetMode(OverlayMode::SecondUv);
  const UiMesh& mapped = Built(text);
  EXPECT_EQ(mapped.vertices[0].color, (Color32{255, 255, 255, 255}));
  EXPECT_FLOAT_EQ(mapped.vertices[0].uv1.x, 0.0f);
  EXPECT_FLOAT_EQ(mapped.vertices[0].uv1.y, 0.0f);
  EXPECT_FLOAT_EQ(mapped.vertices[6].uv1.x, 1.0f);
  EXPECT_FLOAT_EQ(mapped.vertices[6].uv1.y, 1.0f);
}

}  // namespace
}  // namespace Engine
