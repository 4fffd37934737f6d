// Shaped images as the player sees them: a disc, a ring and a three-quarter disc, each round and
// cut where its shape says, over a light panel. The picture goes to render-output/ and, when
// UI_CIRCLE_PNG names a file, there too (how docs/ui-circle-image.png is made).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/object/scene_object.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "ui/effects/circle_image.h"

namespace TavUI {
namespace {

using namespace Engine;

class CircleImageRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 480, .height = 200, .uiRenderer = true, .exactSize = true}); }
};

// A circle image filling area, centred on it (the radius is the width times the pivot's x).
CircleImage* PlaceCircle(SceneObject* canvas, const char* name, Rect area, Color color) {
  SceneObject* object = Testing::PlaceRect(canvas, name, area);
  object->GetRectTransform()->SetPivot({0.5f, 0.5f});
  object->GetRectTransform()->SetAnchoredPosition({area.x + area.width / 2, area.y + area.height / 2});
  auto* circle = object->AddComponent<CircleImage>();
  circle->SetSprite(Sprite::FromTexture(std::make_shared<Texture2D>(4, 4)));
  circle->SetColor(color);
  circle->segements = 64;
  return circle;
}

TEST_F(CircleImageRenderTest, ADiscARingAndAThreeQuarterDiscDrawTheirShapes) {
  Runtime runtime;
  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();
  Image* panel = Testing::PlaceRect(canvas, "Panel", {0, 0, 480, 200})->AddComponent<Image>();
  panel->SetColor({0.99f, 0.95f, 0.86f, 1.0f});
  PlaceCircle(canvas, "Disc", {20, 20, 140, 140}, {1.0f, 0.55f, 0.15f, 1.0f});
  CircleImage* ring = PlaceCircle(canvas, "Ring", {170, 20, 140, 140}, {0.2f, 0.6f, 0.95f, 1.0f});
  ring->fill = false;
  ring->thickness = 22.0f;
  CircleImage* part = PlaceCircle(canvas, "Part", {320, 20, 140, 140}, {0.35f, 0.75f, 0.3f, 1.0f});
  part->fillPercent = 0.75f;

  runtime.Step(0.016f);
  renderer_->RenderFrame();
  const RgbaImage image = renderer_->ReadPixels();
  ASSERT_TRUE(WritePng(std::filesystem::path("render-output") / "ui-circle-image.png", image));
  if (const char* copy = std::getenv("UI_CIRCLE_PNG"); copy != nullptr && *copy != '\0') {
    ASSERT_TRUE(WritePng(copy, image));
  }
  // Pixels by (x, y from the bottom), as the elements were placed.
  auto pixel = [&](int x, int y) { return image.At(x, image.height - 1 - y); };
  auto isPanel = [](const std::uint8_t* c) { return c[0] > 240 && c[1] > 230 && c[2] > 200; };
  EXPECT_GT(pixel(90, 90)[0], 240) << "disc centre orange";
  EXPECT_LT(pixel(90, 90)[2], 80);
  EXPECT_TRUE(isPanel(pixel(25, 25))) << "outside the disc, inside its rect";
  EXPECT_TRUE(isPanel(pixel(240, 90))) << "the ring's hole";
  EXPECT_GT(pixel(240, 150)[2], 200) << "the ring's band blue";
  EXPECT_LT(pixel(240, 150)[0], 100);
  EXPECT_GT(pixel(390, 140)[1], 150) << "the part disc's first quarter green";
  EXPECT_TRUE(isPanel(pixel(430, 50))) << "its open last quarter";
}

}  // namespace
}  // namespace TavUI
