/*
 * Draws three texts on a canvas, with an outline, a shadow and a gradient, and checks the frame by
 * counting pixels near each expected colour. Counts with a lower limit are used instead of single
 * samples, so the test does not depend on where exactly a glyph's edges fall. The text boxes and
 * the counted areas share the same pixel coordinates from the bottom-left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/testing/render_test_window.h"
#include "engine/render/testing/screen_rect.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// How many pixels inside area (screen pixels from the bottom-left) are close to colour.
int CountNear(const RgbaImage& image, Engine::Rect area, Color32 colour, int tolerance = 40) {
  // The upper bounds are exclusive: {0, 0, 8, 200} covers x 0 to 7 and y 0 to 199. The area must
  // lie inside the image, as At checks no bounds.
  int count = 0;
  for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y) {
    for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x) {
      // Image rows run from the top, so y is turned over: in a 200-row image, y 0 reads row 199.
      const std::uint8_t* p = image.At(x, image.height - 1 - y);
      if (std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
          std::abs(p[2] - colour.b) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}

class TextRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override { OpenWindow({.width = 320, .height = 200, .uiRenderer = true}); }
};

TEST_F(TextRenderTest, EnglishAndChineseTextsDrawWithTheirEffects) {
  Runtime runtime;
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>()->backgroundColor = {0.1f, 0.1f, 0.3f, 1.0f};
  SceneObject* canvas = SceneObject::Create("Canvas", TransformKind::Rect);
  canvas->AddComponent<Canvas>();

  Text* english = Testing::PlaceRect(canvas, "English", {10, 140, 300, 50})->AddComponent<Text>();
  english->SetText("Hello, <b>world</b>!");
  english->SetFontSize(32);
  english->SetAlignment(TextAnchor::MiddleCenter);
  english->GetSceneObject().AddComponent<Outline>()->SetEffectColor({0.0f, 0.0f, 0.0f, 1.0f});

  Text* chinese = Testing::PlaceRect(canvas, "Chinese", {10, 80, 300, 50})->AddComponent<Text>();
  chinese->SetText("你好，世界");
  chinese->SetFontSize(36);
  chinese->SetAlignment(TextAnchor::MiddleCenter);
  chinese->SetColor({1.0f, 0.85f, 0.1f, 1.0f});
  chinese->GetSceneObject().AddComponent<Shadow>()->SetEffectDistance({2, -2});

  Text* rich = Testing::PlaceRect(canvas, "Rich", {10, 10, 300, 50})->AddComponent<Text>();
  // The second tag is in upper case and names its colour, so the green count below covers both of
  // these forms.
  rich->SetText("<color=#FF3030>Red</color> and <COLOR=LIME>green</COLOR> 关卡 3");
  rich->SetFontSize(24);
  rich->SetAlignment(TextAnchor::MiddleCenter);
  auto* gradient = rich->GetSceneObject().AddComponent<Gradient>();
  gradient->SetEndColor({0.6f, 0.6f, 0.6f, 1.0f});

  runtime.Step(0.016f);
  // This picture goes into the source tree's docs folder, so each run that gets here replaces it.
  const std::filesystem::path png = std::filesystem::path(GAME_SOURCE_DIR) / "docs" / "ui-text-sample.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  ASSERT_TRUE(std::filesystem::exists(png));
  const RgbaImage image = renderer_->ReadPixels();
  // The window was opened without exactSize, so another width does not skip the test; the areas
  // below assume 320 pixels.
  ASSERT_EQ(image.width, 320);

  // Glyph pixels in each text's colour, and the outline's black around the white ones.
  EXPECT_GT(CountNear(image, {10, 140, 300, 50}, {255, 255, 255, 255}), 150) << "English glyphs";
  // The camera's background is about (26, 26, 77); its blue is more than 40 away from 0, so it is
  // not counted as outline.
  EXPECT_GT(CountNear(image, {10, 140, 300, 50}, {0, 0, 0, 255}), 150) << "its outline";
  // The text colour in bytes: 0.85 x 255 is about 217 and 0.1 x 255 about 26.
  EXPECT_GT(CountNear(image, {10, 80, 300, 50}, {255, 217, 26, 255}), 200) << "Chinese glyphs";
  // A tolerance of 70 accepts red from 185 up, with green and blue up to 118, which leaves room
  // for shades of the word's colour.
  EXPECT_GT(CountNear(image, {10, 10, 300, 50}, {255, 48, 48, 255}, 70), 20) << "red word";
  EXPECT_GT(CountNear(image, {10, 10, 300, 50}, {0, 255, 0, 255}, 70), 20) << "green word";
  // Nothing spills into the margin left of the centred lines.
  EXPECT_EQ(CountNear(image, {0, 0, 8, 200}, {255, 255, 255, 255}), 0);
}

}  // namespace
}  // namespace Engine
