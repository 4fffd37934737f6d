#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <tuple>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_pixels.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"

// (The leak checker's D-Bus suppression for SDL lives in gl_renderer_test.cpp, same binary.)

namespace Engine {
namespace {

using Testing::Near;
using Testing::Rgb;
using Testing::ScreenPixel;

Image* ColouredImage(SceneObject* parent, const char* name, Engine::Rect area, Color color) {
  Image* image = Testing::PlaceRect(parent, name, area)->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

class UiRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 320, .height = 240, .uiRenderer = true}); }
};

TEST_F(UiRenderTest, ACanvasDrawsOverTheSceneWithSlicingFillsMasksAndRawImages) {
  Runtime runtime;
  // The 3D scene: a red box in the middle of a blue background.
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({0, 0, -5});
  eye->AddComponent<Camera>()->backgroundColor = {0.1f, 0.2f, 0.8f, 1.0f};
  MeshPart part;
  part.shape = MeshShape::Box;
  part.size = Vector3(1.4f);
  SceneObject* box = SceneObject::Create("Box");
  box->AddComponent<MeshFilter>(BuildMesh({"Box", {part}}));
  auto boxMaterial = std::make_shared<Material>("Box");
  boxMaterial->color = Color::red;
  boxMaterial->lit = false;
  box->AddComponent<MeshRenderer>(boxMaterial);

  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();

  // A sliced panel: a 24-pixel sprite, 8-pixel dark-red frame around a white centre.
  auto frame = std::make_shared<Texture2D>(24, 24, Color32{140, 20, 20, 255});
  for (int y = 8; y < 16; ++y)
    for (int x = 8; x < 16; ++x)
      frame->SetPixel(x, y, {255, 255, 255, 255});
  frame->filter = TextureFilter::Point;
  Image* panel = ColouredImage(canvas, "Panel", {10, 130, 140, 100}, Color::white);
  panel->SetSprite(std::make_shared<Sprite>(frame, Engine::Rect{0, 0, 24, 24}, Vector2{0.5f, 0.5f}, 100.0f,
                                            Vector4{8, 8, 8, 8}));
  panel->SetType(ImageType::Sliced);

  // A bar filled halfway from the left.
  Image* bar = ColouredImage(canvas, "Bar", {170, 200, 140, 20}, Color::green);
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.5f);

  // A scroll-list-like group: a grey viewport with a stencil mask, an item inside it and one
  // sticking out of its top.
  Image* viewport = ColouredImage(canvas, "Viewport", {200, 60, 110, 100}, {0.3f, 0.3f, 0.3f, 1.0f});
  viewport->GetSceneObject().AddComponent<Mask>();
  ColouredImage(&viewport->GetSceneObject(), "Item", {10, 10, 90, 40}, {1.0f, 1.0f, 0.0f, 1.0f});
  ColouredImage(&viewport->GetSceneObject(), "Long Item", {10, 60, 90, 80}, {1.0f, 0.0f, 1.0f, 1.0f});

  // A raw image of a 2 x 2 picture, drawn as four quarters.
  auto picture = std::make_shared<Texture2D>(2, 2);
  picture->SetPixels({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
  picture->filter = TextureFilter::Point;
  RawImage* raw = Testing::PlaceRect(canvas, "Picture", {10, 10, 100, 100})->AddComponent<RawImage>();
  raw->SetTexture(picture);

  runtime.Step(0.016f);
  // docs/ui-sample.png is the showcase's (ui_showcase_render_test.cpp); this frame is for looking
  // at when a sample here fails.
  const std::filesystem::path png = std::filesystem::path("render-output") / "ui-render.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const RgbaImage image = renderer_->ReadPixels();
  ASSERT_EQ(image.width, 320);

  const Rgb background{26, 51, 204};
  const struct {
    const char* label;
    int x, y;
    Rgb colour;
  } samples[] = {
      {"3D box beside the panel", 165, 120, {255, 0, 0}},
      {"background between the widgets", 160, 20, background},
      {"panel frame keeps its 8 units", 13, 180, {140, 20, 20}},
      {"panel centre stretched", 80, 180, {255, 255, 255}},
      {"bar, filled half", 200, 210, {0, 255, 0}},
      {"bar, empty half", 290, 210, background},
      {"viewport", 300, 70, {77, 77, 77}},
      {"item inside the mask", 250, 90, {255, 255, 0}},
      {"long item, its part inside", 250, 150, {255, 0, 255}},
      {"long item, its part outside the mask", 250, 185, background},
      {"picture bottom-left", 30, 30, {255, 0, 0}},
      {"picture bottom-right", 90, 30, {0, 255, 0}},
      {"picture top-left", 30, 90, {0, 0, 255}},
      {"picture top-right", 90, 90, {255, 255, 255}},
  };
  for (const auto& s : samples) {
    const Rgb c = ScreenPixel(image, s.x, s.y);
    EXPECT_TRUE(Near(c, s.colour)) << s.label << ": " << c.r << ", " << c.g << ", " << c.b;
  }

  // A second frame with nothing changed draws from the kept batches.
  const std::uint64_t revision = ui_->RenderList().DrawLists().front().revision;
  renderer_->RenderFrame();
  EXPECT_EQ(ui_->RenderList().DrawLists().front().revision, revision);
  EXPECT_EQ(ui_->RenderList().LastStats().canvasesRebuilt, 0);
}

// A greyed button draws neutral grey (R = G = B) beside a normal one that keeps its colour, and
// un-greying restores the colour. The label's texture goes through the grey shader too.
TEST_F(UiRenderTest, TheGreyMaterialDrawsDesaturatedAndRestoringTheDefaultBringsColourBack) {
  Runtime runtime;
  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();
  const Color orange{1.0f, 0.5f, 0.1f, 1.0f};
  ColouredImage(canvas, "Normal Button", {20, 80, 120, 80}, orange);
  Image* greyed = ColouredImage(canvas, "Greyed Button", {180, 80, 120, 80}, orange);
  auto stripes = std::make_shared<Texture2D>(2, 1);
  stripes->SetPixels({{255, 0, 0, 255}, {0, 0, 255, 255}});
  stripes->filter = TextureFilter::Point;
  RawImage* icon =
      Testing::PlaceRect(&greyed->GetSceneObject(), "Icon", {20, 20, 80, 40})->AddComponent<RawImage>();
  icon->SetTexture(stripes);
  greyed->SetMaterial(GreyUiMaterial());
  icon->SetMaterial(GreyUiMaterial());

  runtime.Step(0.016f);
  renderer_->RequestScreenshot(std::filesystem::path("render-output") / "ui-grey.png");
  renderer_->RenderFrame();
  RgbaImage image = renderer_->ReadPixels();
  const Rgb normalColour = ScreenPixel(image, 30, 90);
  EXPECT_TRUE(Near(normalColour, {255, 128, 26}, 4)) << normalColour.r << ", " << normalColour.g;
  for (const auto& [label, x, y] : {std::tuple{"button body", 190, 90}, std::tuple{"red stripe", 210, 120},
                                    std::tuple{"blue stripe", 270, 120}}) {
    const Rgb c = ScreenPixel(image, x, y);
    EXPECT_TRUE(c.r == c.g && c.g == c.b) << label << ": " << c.r << ", " << c.g << ", " << c.b;
    EXPECT_GT(c.r, 10) << label << " is grey, not black";
  }
  EXPECT_NE(ScreenPixel(image, 210, 120).r, ScreenPixel(image, 270, 120).r) << "luminance, not one flat grey";

  greyed->SetMaterial(nullptr);
  icon->SetMaterial(nullptr);
  runtime.Step(0.016f);
  renderer_->RenderFrame();
  image = renderer_->ReadPixels();
  EXPECT_TRUE(Near(ScreenPixel(image, 190, 90), {255, 128, 26}, 4));
  EXPECT_TRUE(Near(ScreenPixel(image, 210, 120), {255, 0, 0}, 4));
}

}  // namespace
}  // namespace Engine
