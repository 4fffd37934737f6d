// A notched tall phone as the player sees it: black bars above and below the game area, the
// game's background filling it, and a button held below the notch by the safe area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/render/png_file.h"
#include "engine/render/testing/render_test_window.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "ui/screen/full_screen.h"
#include "ui/screen/screen_fit.h"

namespace TavUI {
namespace {

using namespace Engine;

// A quarter of a 1080 x 2640 phone, so the frame stays small.
constexpr int kWidth = 270;
// At this size the canvas scale is min(270 / 1125, 660 / 2436) = 0.24, so the root measures 1125 x
// 2750 units and one pixel is a little over four units.
constexpr int kHeight = 660;

class ScreenFitRenderTest : public Testing::RenderTestWindow {
 protected:
  void SetUp() override {
    OpenWindow({.width = kWidth, .height = kHeight, .uiRenderer = true, .exactSize = true});
  }
};

// The size is added to what the anchors span: zero on stretched anchors fills the parent, while on
// anchors that meet in a point it is the whole size. A color with alpha 0 adds no Image, so the
// element only takes its place in the layout.
SceneObject* Element(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 size, Color color) {
  SceneObject* object = SceneObject::Create(name, TransformKind::Rect);
  object->SetParent(parent, false);
  RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0.0F, 0.0F});
  if (color.a > 0.0F) object->AddComponent<Image>()->SetColor(color);
  return object;
}

TEST_F(ScreenFitRenderTest, ANotchedPhoneGetsBarsAndAButtonBelowTheNotch) {
  Runtime runtime;
  // The notch reaches 50 pixels down, deeper than the top bar; the home indicator 15 up.
  Screen::SetSafeArea({0.0F, 15.0F, static_cast<float>(kWidth), static_cast<float>(kHeight - 15 - 50)});

  SceneObject* root = SceneObject::Create("UIRoot", TransformKind::Rect);
  auto* canvas = root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(ScreenMatchMode::Expand);
  scaler->SetReferenceResolution({1125.0F, 2436.0F});
  const Vector2 mid{0.5F, 0.5F};
  const Color grey{0.5F, 0.5F, 0.5F, 1.0F};
  const Color black{0.0F, 0.0F, 0.0F, 1.0F};
  const Color teal{0.1F, 0.6F, 0.6F, 1.0F};
  const Color orange{1.0F, 0.5F, 0.1F, 1.0F};
  const Color none{0.0F, 0.0F, 0.0F, 0.0F};
  // Grey under everything, so a bar that is not drawn shows.
  Element(root, "Backdrop", {0.0F, 0.0F}, {1.0F, 1.0F}, mid, {0.0F, 0.0F}, grey);
  // 100 units are only 24 pixels here, so teal near the top of the screen shows that FullScreen
  // has stretched it. Siblings draw in order of creation, so the background must come before the
  // button's parent and the bars.
  SceneObject* background = Element(root, "Background", mid, mid, mid, {100.0F, 100.0F}, teal);
  SceneObject* game = Element(root, "GameArea", mid, mid, mid, {100.0F, 100.0F}, none);
  SceneObject* safe = Element(game, "SafeArea", mid, mid, mid, {100.0F, 100.0F}, none);
  SceneObject* button =
      Element(safe, "Btn_Play", {0.5F, 1.0F}, {0.5F, 1.0F}, {0.5F, 1.0F}, {600.0F, 200.0F}, orange);
  // 40 units below the safe area's top edge are about 9 pixels on the screen, which leaves a strip
  // of plain background between the notch and the button for the check at 54 pixels.
  button->GetRectTransform()->SetAnchoredPosition({0.0F, -40.0F});
  auto* fit = root->AddComponent<ScreenFit>();
  fit->canvas = Handle<Canvas>(canvas);
  fit->gameArea = Handle<SceneObject>(game);
  fit->safeArea = Handle<SceneObject>(safe);
  fit->leftEdge =
      Handle<SceneObject>(Element(root, "LeftEdge", {0.0F, 0.0F}, {0.0F, 1.0F}, mid, {0.0F, 0.0F}, black));
  fit->rightEdge =
      Handle<SceneObject>(Element(root, "RightEdge", {1.0F, 0.0F}, {1.0F, 1.0F}, mid, {0.0F, 0.0F}, black));
  // The pivot sits on the screen's edge, so the bar's height grows inward. The side bars have
  // nothing to fill: 270 / 660 is narrower than Tall, so the spare room is only above and below.
  fit->topEdge = Handle<SceneObject>(
      Element(root, "TopEdge", {0.0F, 1.0F}, {1.0F, 1.0F}, {0.5F, 1.0F}, {0.0F, 0.0F}, black));
  fit->bottomEdge = Handle<SceneObject>(
      Element(root, "BottomEdge", {0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 0.0F}, black));

  // The fit happens inside a step, so frames run until it is done; the cap of 10 simulated seconds
  // turns a fit that never comes into a failed assert instead of an endless loop.
  for (float waited = 0.0F; !fit->Fitted() && waited < 10.0F; waited += 0.016F)
    runtime.Step(0.016F);
  ASSERT_TRUE(fit->Fitted());
  background->AddComponent<FullScreen>();
  runtime.Step(0.016F);

  const std::filesystem::path png = std::filesystem::path("render-output") / "ui-notched-screen.png";
  renderer_->RequestScreenshot(png);
  renderer_->RenderFrame();
  const RgbaImage image = renderer_->ReadPixels();
  if (const char* copy = std::getenv("UI_NOTCH_PNG"); copy != nullptr && *copy != '\0') {
    ASSERT_TRUE(WritePng(copy, image));
  }
  // Callers count y from the bottom, as the safe area does, while the image's rows count from the
  // top.
  auto pixel = [&](int x, int y) { return image.At(x, image.height - 1 - y); };
  auto expect = [&](int x, int y, Color color, const char* what) {
    const std::uint8_t* c = pixel(x, y);
    EXPECT_NEAR(c[0], color.r * 255.0F, 3.0F) << what;
    EXPECT_NEAR(c[1], color.g * 255.0F, 3.0F) << what;
    EXPECT_NEAR(c[2], color.b * 255.0F, 3.0F) << what;
  };
  // The bars are 157 of 2750 units high, about 38 pixels.
  expect(135, kHeight - 10, black, "top bar");
  expect(135, 10, black, "bottom bar");
  expect(135, kHeight / 2, teal, "background over the game area");
  // The bar ends about 38 pixels from the top, the notch at 50, and the button starts near 59, so
  // 54 lies between them.
  expect(135, kHeight - 54, teal, "under the notch, inside the game area: no button yet");
  expect(135, kHeight - 50 - 30, orange, "the button just below the notch");
}

}  // namespace
}  // namespace TavUI
