/*
 * Builds small canvases of images and checks what CanvasRenderList makes of them: batches,
 * vertices, scissor rects, stencil state and shaders. The fixture tests add objects below root_,
 * call list_.Update() and then read OnlyList(), while the caching tests also read LastStats(). The
 * same list_ is kept through a test, so a second Update() shows what was reused and what was built
 * again. The closing test needs no scene and covers shader lookup and the shared materials.
 */
#include "engine/ui/canvas_render_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/mask_utilities.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;
using Testing::MakeRect;

class CanvasRenderListTest : public ::testing::Test {
 protected:
  CanvasRenderListTest() {
    canvas_ = MakeCanvas(runtime_, "Canvas", 400, 400);
    root_ = &canvas_->GetSceneObject();
  }
  // The screen is reset through a static call, so its state is not tied to the fixture and would
  // otherwise carry over into the next test. The body runs before the members are destroyed.
  ~CanvasRenderListTest() override { Screen::Reset(); }

  // Call after Update(), when a list exists. ASSERT macros only work in functions returning void,
  // so a wrong count is recorded here with EXPECT and the first list is returned all the same.
  const CanvasDrawList& OnlyList() const {
    EXPECT_EQ(list_.DrawLists().size(), 1u);
    return list_.DrawLists().front();
  }

  // Members are destroyed in reverse order, so list_ goes first and the runtime holding the canvas
  // goes last.
  Runtime runtime_;
  Canvas* canvas_ = nullptr;
  SceneObject* root_ = nullptr;
  CanvasRenderList list_;
};

TEST_F(CanvasRenderListTest, AFrameWithNothingChangedReusesTheBatches) {
  for (int i = 0; i < 20; ++i)
    MakeImage(runtime_, "Image", root_, {static_cast<float>(i * 10), 0, 10, 10});
  // Nothing is cached on the first update, so each of the 20 images is both meshed and
  // transformed.
  EXPECT_TRUE(list_.Update());
  EXPECT_EQ(list_.LastStats().meshesRebuilt, 20);
  EXPECT_EQ(list_.LastStats().graphicsTransformed, 20);
  // Copied by value, because OnlyList() returns a reference and the number is compared after
  // another update.
  const std::uint64_t revision = OnlyList().revision;

  EXPECT_FALSE(list_.Update()) << "nothing changed";
  EXPECT_EQ(list_.LastStats().canvasesRebuilt, 0);
  EXPECT_EQ(OnlyList().revision, revision);
  ASSERT_EQ(OnlyList().batches.size(), 1u) << "one texture, no masks: one draw";
  // An image here is one quad of two triangles, so 6 indices; 20 of them in a single draw make
  // 120.
  EXPECT_EQ(OnlyList().batches[0].indexCount, 20u * 6u);
}

TEST_F(CanvasRenderListTest, OnlyWhatChangedIsBuiltAgain) {
  Image* first = MakeImage(runtime_, "First", root_, {0, 0, 10, 10});
  Image* second = MakeImage(runtime_, "Second", root_, {20, 0, 10, 10});
  MakeImage(runtime_, "Third", root_, {40, 0, 10, 10});
  list_.Update();

  // The cases run in order on one scene and their changes add up. Each is followed by its own
  // update, so the stats count that change alone.
  struct Case {
    const char* label;
    std::function<void()> change;
    // Graphics whose mesh is generated again; the next field counts those whose vertices are
    // placed or tinted again, which can happen with the mesh kept.
    int meshes;
    int transformed;
  } cases[] = {
      {"colour", [&] { first->SetColor(Color::red); }, 1, 1},
      {"moved, not resized",
       [&] {
         // Only the position changes, from 20 to 25. The size stays 10 x 10, so the mesh is still
         // valid and just its placement is redone.
         second->GetRectTransform().SetAnchoredPosition({25, 0});
       },
       0, 1},
      {"tint only",
       [&] {
         // The renderer colour is applied in the transform step, unlike SetColor() above, which
         // costs a new mesh. The alpha of 0.5 stays set and is checked at the end of the test.
         first->SetRendererColor({1, 1, 1, 0.5f});
       },
       0, 1},
      {"sibling order", [&] { first->GetTransform().SetAsLastSibling(); }, 0, 0},
  };
  for (const Case& c : cases) {
    c.change();
    // True is expected for the sibling change as well, although both its counts are 0: the list is
    // put together in a new order from cached parts.
    EXPECT_TRUE(list_.Update()) << c.label;
    EXPECT_EQ(list_.LastStats().meshesRebuilt, c.meshes) << c.label;
    EXPECT_EQ(list_.LastStats().graphicsTransformed, c.transformed) << c.label;
  }
  // After the sibling change the first image draws last: its quad (from x = 0) ends the list.
  const auto& vertices = OnlyList().vertices;
  // A quad has four vertices, so size - 4 is the first vertex of the last quad. The other images
  // start at x = 25 and x = 40, so 0 identifies the first one.
  EXPECT_EQ(vertices[vertices.size() - 4].position.x, 0.0f);
  // The tint from the third case: 0.5 * 255 = 127.5, stored as 128.
  EXPECT_EQ(OnlyList().vertices.back().color.a, 128);
}

TEST_F(CanvasRenderListTest, GroupAlphaMultipliesIntoVertexColours) {
  SceneObject* outer = MakeRect(runtime_, "Outer", root_, {0, 0, 100, 100});
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  SceneObject* inner = MakeRect(runtime_, "Inner", outer, {0, 0, 100, 100});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  MakeImage(runtime_, "Image", inner, {0, 0, 10, 10});
  list_.Update();
  // Both groups apply: 0.5 * 0.5 * 255 = 63.75, stored as 64.
  EXPECT_EQ(OnlyList().vertices[0].color.a, 64);
  // Cuts the outer group off, leaving 0.5 * 255 = 127.5, stored as 128. The image itself is not
  // touched, so the update has to notice the change in its group.
  innerGroup->SetIgnoreParentGroups(true);
  list_.Update();
  EXPECT_EQ(OnlyList().vertices[0].color.a, 128);
}

TEST_F(CanvasRenderListTest, RectMasksClipByScissorAndCullWhatLiesOutside) {
  SceneObject* viewport = MakeRect(runtime_, "Viewport", root_, {100, 100, 100, 50});
  viewport->AddComponent<RectMask2D>();
  MakeImage(runtime_, "Visible", viewport, {10, 10, 20, 20});
  // At y = 300 the image lies far beyond the mask's height of 50.
  MakeImage(runtime_, "Scrolled Away", viewport, {10, 300, 20, 20});
  list_.Update();
  const CanvasDrawList& list = OnlyList();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_TRUE(list.batches[0].clipped);
  EXPECT_EQ(list.batches[0].scissor, (Rect{100, 100, 100, 50}));
  EXPECT_EQ(list.batches[0].indexCount, 6u) << "the item outside the mask is not drawn at all";
}

TEST_F(CanvasRenderListTest, NestedStencilMasksWriteAndTestTheirBits) {
  Image* outer = MakeImage(runtime_, "Outer Mask", root_, {0, 0, 200, 200});
  outer->GetSceneObject().AddComponent<Mask>();
  Image* inner = MakeImage(runtime_, "Inner Mask", &outer->GetSceneObject(), {10, 10, 100, 100});
  inner->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  MakeImage(runtime_, "Deep", &inner->GetSceneObject(), {0, 0, 10, 10});
  MakeImage(runtime_, "Sibling", &outer->GetSceneObject(), {150, 150, 10, 10});
  list_.Update();
  const CanvasDrawList& list = OnlyList();
  EXPECT_TRUE(list.usesStencil);

  // Draws: outer mask, inner mask, deep, inner unmask, sibling, outer unmask.
  struct Expected {
    // The value tested and, with Replace, written. The outer mask owns bit 1 and the inner one bit
    // 2, so 3 means inside both.
    int reference;
    CompareFunction compare;
    StencilOp pass;
    // Applied to both sides of the test. The inner mask has reference 3 but reads 1, so it passes
    // wherever the outer mask wrote 1, before bit 2 has been set.
    int readMask;
    // 0 for content, which tests the masks without altering them. The inner unmask writes
    // reference 1 through mask 3, turning 3 back into 1, so the sibling is limited by the outer
    // mask alone.
    int writeMask;
    // kNone changes the stencil without painting: the two unmask draws use it, and so does the
    // inner mask because its graphic is hidden.
    int colorMask;
  } expected[] = {
      {1, CompareFunction::Always, StencilOp::Replace, 255, 255, ColorWriteMask::kAll},
      {3, CompareFunction::Equal, StencilOp::Replace, 1, 3, ColorWriteMask::kNone},
      {3, CompareFunction::Equal, StencilOp::Keep, 3, 0, ColorWriteMask::kAll},
      {1, CompareFunction::Equal, StencilOp::Replace, 1, 3, ColorWriteMask::kNone},
      {1, CompareFunction::Equal, StencilOp::Keep, 1, 0, ColorWriteMask::kAll},
      {1, CompareFunction::Always, StencilOp::Zero, 255, 255, ColorWriteMask::kNone},
  };
  ASSERT_EQ(list.batches.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const StencilState& s = list.batches[i].stencil;
    const Expected& e = expected[i];
    EXPECT_EQ(s.reference, e.reference) << "draw " << i;
    EXPECT_EQ(s.compare, e.compare) << "draw " << i;
    EXPECT_EQ(s.pass, e.pass) << "draw " << i;
    EXPECT_EQ(s.readMask, e.readMask) << "draw " << i;
    EXPECT_EQ(s.writeMask, e.writeMask) << "draw " << i;
    EXPECT_EQ(s.colorMask, e.colorMask) << "draw " << i;
  }
  // What inspection code reads by property name.
  auto material =
      list_.DrawLists().front().canvas->Graphics().size() > 0 ? inner->MaterialForRendering() : nullptr;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetFloat("_Stencil"), 3.0f);
  EXPECT_EQ(material->GetFloat("_StencilComp"), 3.0f);
  // Depth counts the masks above an object and leaves out its own: only the outer mask is above
  // this one.
  EXPECT_EQ(MaskUtilities::GetStencilDepth(inner->GetTransform()), 1);
}

TEST_F(CanvasRenderListTest, BatchesSplitWhereTheTextureChanges) {
  auto sprite = Sprite::FromTexture(std::make_shared<Texture2D>(4, 4));
  MakeImage(runtime_, "White A", root_, {0, 0, 10, 10});
  MakeImage(runtime_, "White B", root_, {0, 0, 10, 10});
  MakeImage(runtime_, "Textured", root_, {0, 0, 10, 10})->SetSprite(sprite);
  MakeImage(runtime_, "White C", root_, {0, 0, 10, 10});
  list_.Update();
  // White C has the same texture as A and B but cannot join them, as it would then be drawn
  // beneath the textured image instead of over it.
  ASSERT_EQ(OnlyList().batches.size(), 3u);
  EXPECT_EQ(OnlyList().batches[0].indexCount, 12u);
  EXPECT_EQ(OnlyList().batches[1].texture, sprite->GetTexture());
}

// Grey and normal graphics of one texture are cut into separate draws; grey neighbours share one.
TEST_F(CanvasRenderListTest, TheGreyMaterialNeverSharesABatchWithNormalGraphics) {
  Image* normal = MakeImage(runtime_, "Normal", root_, {0, 0, 10, 10});
  Image* grey = MakeImage(runtime_, "Grey", root_, {0, 0, 10, 10});
  Image* alsoGrey = MakeImage(runtime_, "Also Grey", root_, {0, 0, 10, 10});
  MakeImage(runtime_, "Normal Again", root_, {0, 0, 10, 10});
  grey->SetMaterial(GreyUiMaterial());
  alsoGrey->SetMaterial(GreyUiMaterial());
  list_.Update();
  ASSERT_EQ(OnlyList().batches.size(), 3u);
  EXPECT_EQ(OnlyList().batches[0].shader, UiShader::Default);
  EXPECT_EQ(OnlyList().batches[1].shader, UiShader::Grey);
  EXPECT_EQ(OnlyList().batches[1].indexCount, 12u) << "the two grey images draw together";
  EXPECT_EQ(OnlyList().batches[2].shader, UiShader::Default);
  EXPECT_EQ(normal->GetMaterial(), DefaultUiMaterial());

  // Restoring the default material joins them again, on the next update.
  grey->SetMaterial(nullptr);
  // One image gets null and the other the default material itself. Both must end up with the same
  // material for the four quads to fit in one draw.
  alsoGrey->SetMaterial(DefaultUiMaterial());
  EXPECT_TRUE(list_.Update());
  ASSERT_EQ(OnlyList().batches.size(), 1u);
  EXPECT_EQ(OnlyList().batches[0].shader, UiShader::Default);
  EXPECT_EQ(grey->GetMaterial(), DefaultUiMaterial());
}

TEST(UiMaterialTest, ShadersByNameAndTheSharedGreyMaterial) {
  EXPECT_EQ(FindUiShader("UI/Default"), UiShader::Default);
  EXPECT_EQ(FindUiShader("UI/Default-Grey"), UiShader::Grey);
  // Differs only in letter case. An unknown name gives no value rather than falling back to the
  // default shader.
  EXPECT_EQ(FindUiShader("UI/default-grey"), std::nullopt) << "shader names are exact";
  EXPECT_EQ(FindUiShader(""), std::nullopt);
  EXPECT_EQ(GreyUiMaterial(), GreyUiMaterial()) << "one shared instance";
  EXPECT_EQ(GreyUiMaterial()->name, "UI/Default-Grey");
  EXPECT_EQ(GreyUiMaterial()->shader, UiShader::Grey);
  EXPECT_EQ(DefaultUiMaterial()->shader, UiShader::Default);
}

}  // namespace
}  // namespace Engine
