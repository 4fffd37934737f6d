/*
 * Checks the scale factor and the geometry that follows from it, mostly through real canvases.
 * MakeCanvas() is given a screen size and a reference resolution, and the tests compare canvas
 * size, child rects and point conversions with figures worked out by hand. The last test skips
 * canvas placement and calls ComputeScaleFactor() directly, then feeds the scaler a bad setting.
 */
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeRect;

class CanvasScalerTest : public ::testing::Test {
 protected:
  // Screen state is reset through a static call and would otherwise reach the next test.
  ~CanvasScalerTest() override { Screen::Reset(); }
  Runtime runtime_;
};

TEST_F(CanvasScalerTest, ExpandKeepsTheWholeReferenceVisibleAndGrowsTheOtherAxis) {
  const Vector2 reference{1125.0f, 2436.0f};
  struct Case {
    const char* label;
    int width, height;
    float scale;
    // The screen size divided by the scale. For 1080 x 2640 the ratios are 0.96 by width and 1.084
    // by height; the smaller wins, so the height becomes 2640 / 0.96 = 2750 units.
    Vector2 canvasSize;
  } cases[] = {
      {"same aspect", 1125, 2436, 1.0f, {1125.0f, 2436.0f}},
      {"half size, same aspect", 562, 1218, 562.0f / 1125.0f, {1125.0f, 1218.0f * 1125.0f / 562.0f}},
      {"taller phone: width matched", 1080, 2640, 1080.0f / 1125.0f, {1125.0f, 2640.0f * 1125.0f / 1080.0f}},
      {"tablet: height matched", 1536, 2048, 2048.0f / 2436.0f, {1536.0f * 2436.0f / 2048.0f, 2436.0f}},
      {"landscape: height matched", 2048, 1536, 1536.0f / 2436.0f, {2048.0f * 2436.0f / 1536.0f, 2436.0f}},
  };
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas(runtime_, c.label, c.width, c.height, reference);
    const RectTransform& rect = *canvas->GetSceneObject().GetRectTransform();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.label;
    EXPECT_NEAR(rect.GetRect().width, c.canvasSize.x, 0.05f) << c.label;
    EXPECT_NEAR(rect.GetRect().height, c.canvasSize.y, 0.05f) << c.label;
    // The canvas covers the screen exactly: its world corners are the screen's corners.
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are opposite ones, lower left and upper right, so these two fix the whole
    // rectangle.
    EXPECT_NEAR(corners[0].x, 0.0f, 0.05f) << c.label;
    EXPECT_NEAR(corners[0].y, 0.0f, 0.05f) << c.label;
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.05f) << c.label;
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.05f) << c.label;
    // Removes this case's canvas before the next case makes one for another screen size.
    runtime_.DestroyImmediate(&canvas->GetSceneObject());
  }
}

TEST_F(CanvasScalerTest, ChildRectsFollowTheirAnchorsInCanvasUnits) {
  // A top bar stretched across the top, a centred dialog and a bottom-right button, on screens
  // whose canvases come out 1125 wide (tall phones) or 2436 high (wide screens).
  const Vector2 reference{1125.0f, 2436.0f};
  struct Case {
    int width, height;
    // The expected canvas size in units. For 2048 x 1536 the height decides: 1536 / 2436 = 0.6305,
    // and 2048 / 0.6305 = 3248 units of width.
    Vector2 canvas;
  } cases[] = {{1125, 2436, {1125, 2436}}, {1080, 2640, {1125, 2750}}, {2048, 1536, {3248, 2436}}};
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas(runtime_, "Canvas", c.width, c.height, reference);
    SceneObject* root = &canvas->GetSceneObject();
    // The anchors span the full width and the width of 0 adds nothing to it. Vertically the bar
    // starts 200 below the top edge and is 200 high, so it ends exactly at the top.
    RectTransform* bar =
        MakeRect(runtime_, "Bar", root, {0, -200, 0, 200}, {0, 1}, {1, 1})->GetRectTransform();
    // Both anchors sit at the centre, and x from -400 to 400 and y from -300 to 300 are symmetric
    // around it, so the dialog stays centred on each screen.
    RectTransform* dialog =
        MakeRect(runtime_, "Dialog", root, {-400, -300, 800, 600}, {0.5f, 0.5f}, {0.5f, 0.5f})
            ->GetRectTransform();
    // Measured from the bottom-right corner: the right edge is at -150 + 130 = -20, and the bottom
    // edge is 20 up.
    RectTransform* button =
        MakeRect(runtime_, "Button", root, {-150, 20, 130, 90}, {1, 0}, {1, 0})->GetRectTransform();
    // The right-hand matrix applies first, taking the rect to world space; the root's inverse then
    // brings it into canvas space. This cancels the canvas scale, so the results are in units and
    // not in pixels.
    const Rect barRect = RectTransformUtility::TransformRectBounds(
        root->GetTransform().WorldToLocalMatrix() * bar->LocalToWorldMatrix(), bar->GetRect());
    const Rect dialogRect = RectTransformUtility::TransformRectBounds(
        root->GetTransform().WorldToLocalMatrix() * dialog->LocalToWorldMatrix(), dialog->GetRect());
    const Rect buttonRect = RectTransformUtility::TransformRectBounds(
        root->GetTransform().WorldToLocalMatrix() * button->LocalToWorldMatrix(), button->GetRect());
    const Vector2 half = c.canvas * 0.5f;  // canvas space has the canvas's centre at the origin
    EXPECT_NEAR(barRect.width, c.canvas.x, 0.1f) << c.width << "x" << c.height;
    EXPECT_NEAR(barRect.YMax(), half.y, 0.1f);
    EXPECT_NEAR(barRect.height, 200.0f, 0.1f);
    EXPECT_NEAR(dialogRect.Center().x, 0.0f, 0.1f);
    EXPECT_NEAR(dialogRect.Center().y, 0.0f, 0.1f);
    EXPECT_NEAR(dialogRect.width, 800.0f, 0.1f) << "fixed-size elements keep their size in canvas units";
    // On the canvas 1125 wide this is 562.5 - 20 = 542.5.
    EXPECT_NEAR(buttonRect.XMax(), half.x - 20.0f, 0.1f);
    EXPECT_NEAR(buttonRect.YMin(), -half.y + 20.0f, 0.1f);
    runtime_.DestroyImmediate(root);
  }
}

TEST_F(CanvasScalerTest, ScreenPointsMapToCanvasUnitsAndBack) {
  // The ratios are 540 / 1125 = 0.48 and 1218 / 2436 = 0.5, and the smaller one is the scale.
  Canvas* canvas = MakeCanvas(runtime_, "Canvas", 540, 1218, {1125, 2436});  // half the reference width
  RectTransform* panel =
      MakeRect(runtime_, "Panel", &canvas->GetSceneObject(), {0, 0, 500, 500}, {0, 0}, {0, 0})
          ->GetRectTransform();
  struct Case {
    Vector2 screen;
    // The screen point divided by 0.48: 120 becomes 250, 60 becomes 125 and 240 becomes 500, the
    // panel's far corner.
    Vector2 local;
  } cases[] = {{{0, 0}, {0, 0}}, {{120, 60}, {250, 125}}, {{240, 240}, {500, 500}}};
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a call that returns true without writing its result
    // would fail.
    Vector2 local{-1.0f};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, c.screen, nullptr, local));
    EXPECT_NEAR(local.x, c.local.x, 0.5f);
    EXPECT_NEAR(local.y, c.local.y, 0.5f);
    // The way back starts from the expected local point, not from the computed one, so the two
    // directions are checked independently.
    const Vector2 back =
        RectTransformUtility::WorldToScreenPoint(nullptr, panel->TransformPoint(Vector3(c.local, 0)));
    EXPECT_NEAR(back.x, c.screen.x, 0.25f);
    EXPECT_NEAR(back.y, c.screen.y, 0.25f);
  }
  // The panel's 500 units cover 240 pixels, so x = 100 is inside and x = 300 outside, although 300
  // would be inside if read as canvas units.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {100, 100}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {300, 100}, nullptr));
}

TEST_F(CanvasScalerTest, MatchModesAndBadSettings) {
  SceneObject* object = runtime_.CreateObject("Canvas", TransformKind::Rect);
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({100, 200});
  struct Case {
    ScreenMatchMode mode;
    // Used by MatchWidthOrHeight alone; the Expand and Shrink rows just pass 0.
    float match;
    float expected;  // for a 400 x 400 screen: width says 4, height says 2
  } cases[] = {{ScreenMatchMode::Expand, 0, 2},
               {ScreenMatchMode::Shrink, 0, 4},
               {ScreenMatchMode::MatchWidthOrHeight, 0, 4},
               {ScreenMatchMode::MatchWidthOrHeight, 1, 2},
               {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.828427f}};
  for (const Case& c : cases) {
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    // The dpi has no effect in this mode. The last case lands on 2.83, the geometric mean of 4 and
    // 2.
    EXPECT_NEAR(scaler->ComputeScaleFactor({400, 400}, 96), c.expected, 1e-4f);
  }
  // Created after the valid settings and just before the bad one, so the captured line comes from
  // the zero width.
  LogCapture log;
  scaler->SetReferenceResolution({0, 200});
  EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1, 200)) << "a zero reference would divide by zero";
  EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace Engine
