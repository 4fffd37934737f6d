/*
 * Checks the numbers ScreenFit lays out, without drawing: a test sets the screen's size and safe
 * area, calls Resize or steps the runtime, then reads back rectangles, scales and which bars are
 * active. The fixture builds a new hierarchy for each test, but Engine::Screen is shared by the
 * whole process and is reset on both sides of a test. Screen settings must go in before Resize,
 * which ignores a size it has already fitted. FullScreen is covered too, since it takes its edges
 * from the fitted areas, and the last test builds the hierarchy from a JSON template instead.
 */
#include "ui/screen/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform_screen.h"
#include "engine/resources/resource_test_folder.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_components.h"
#include "ui/screen/full_screen.h"
#include "ui/screen/screen_components.h"

namespace TavUI {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

// A UI root laid out like the game's: a centred game area holding a centred safe-area element,
// and four bars each anchored to its side of the root.
class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::Reset();
    root_ = SceneObject::Create("UIRoot", Engine::TransformKind::Rect);
    auto* canvas = root_->AddComponent<Engine::Canvas>();
    auto* scaler = root_->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    // Expand takes the smaller of the two ratios, so the root never gets fewer units than the
    // reference: 1080 x 2640 gives min(0.96, 1.08) = 0.96 and a root of 1125 x 2750 units.
    scaler->SetScreenMatchMode(Engine::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({1125.0F, 2436.0F});
    game_ = Child(root_, "GameArea", {0.5F, 0.5F}, {0.5F, 0.5F});
    safe_ = Child(game_, "SafeArea", {0.5F, 0.5F}, {0.5F, 0.5F});
    left_ = Child(root_, "LeftEdge", {0.0F, 0.0F}, {0.0F, 1.0F});
    right_ = Child(root_, "RightEdge", {1.0F, 0.0F}, {1.0F, 1.0F});
    top_ = Child(root_, "TopEdge", {0.0F, 1.0F}, {1.0F, 1.0F});
    bottom_ = Child(root_, "BottomEdge", {0.0F, 0.0F}, {1.0F, 0.0F});
    fit_ = root_->AddComponent<ScreenFit>();
    fit_->canvas = Engine::Handle<Engine::Canvas>(canvas);
    fit_->gameArea = Engine::Handle<SceneObject>(game_);
    fit_->safeArea = Engine::Handle<SceneObject>(safe_);
    fit_->leftEdge = Engine::Handle<SceneObject>(left_);
    fit_->rightEdge = Engine::Handle<SceneObject>(right_);
    fit_->topEdge = Engine::Handle<SceneObject>(top_);
    fit_->bottomEdge = Engine::Handle<SceneObject>(bottom_);
  }
  void TearDown() override { Engine::Screen::Reset(); }

  // The starting size of 100 x 100 matches none of the sizes the tests expect, so an element that
  // was never fitted fails its check.
  static SceneObject* Child(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    SceneObject* child = SceneObject::Create(name, Engine::TransformKind::Rect);
    child->SetParent(parent, false);
    RectTransform* rect = child->GetRectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({100.0F, 100.0F});
    return child;
  }
  static Engine::Rect RectOf(SceneObject* object) { return object->GetRectTransform()->GetRect(); }
  // The safe-area element's rectangle in the game area's units, as drawn (scaled).
  Engine::Rect DrawnSafeArea() const {
    // The anchors meet at the game area's centre, so the anchored position is the offset from
    // there and the result compares directly with RectOf(game_). A safe area from -1116 to 1086,
    // for instance, is 2202 high with its centre at -15.
    RectTransform* rect = safe_->GetRectTransform();
    const Vector2 size = rect->GetRect().Size() * Vector2{rect->LocalScale().x, rect->LocalScale().y};
    const Vector2 centre = rect->AnchoredPosition();
    return {centre.x - size.x * 0.5F, centre.y - size.y * 0.5F, size.x, size.y};
  }

  // Declared first, so the runtime exists before SetUp creates any object and outlives the
  // pointers below, which own nothing.
  Engine::Runtime runtime_;
  SceneObject* root_ = nullptr;
  SceneObject* game_ = nullptr;
  SceneObject* safe_ = nullptr;
  SceneObject* left_ = nullptr;
  SceneObject* right_ = nullptr;
  SceneObject* top_ = nullptr;
  SceneObject* bottom_ = nullptr;
  ScreenFit* fit_ = nullptr;
};

// The values pass through divisions by the canvas scale, so they are compared within 0.01 units
// rather than exactly.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01F) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01F) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01F) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01F) << what;
}

TEST_F(ScreenFitTest, ResizeKeepsTheGameAreaBetweenTallAndWideWithBarsBeyond) {
  struct Case {
    int width, height;
    float gameWidth, gameHeight;
    float sideBar, topBar;  // 0: that pair stays hidden
  };
  // The game area is always 2436 units high here and its width is limited to 2436 x 3 / 4 = 1827.
  // At 1080 x 2640 the root is 2750 units high, which leaves (2750 - 2436) / 2 = 157 for each bar;
  // at 1536 x 2048 the root is exactly 1827 wide.
  const Case cases[] = {
      {1125, 2436, 1125.0F, 2436.0F, 0.0F, 0.0F},  // the reference: height-matched, no bars
      {1080, 2640, 1125.0F, 2436.0F, 0.0F, 157.0F},
      {1536, 2048, 1827.0F, 2436.0F, 0.0F, 0.0F},  // exactly the widest aspect: no bars yet
      {2048, 1536, 1827.0F, 2436.0F, 711.0F, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Engine::Screen::SetSize(c.width, c.height);
    fit_->Resize();
    EXPECT_NEAR(RectOf(game_).width, c.gameWidth, 0.01F);
    EXPECT_NEAR(RectOf(game_).height, c.gameHeight, 0.01F);
    // An unneeded bar is switched off rather than given zero size, so sizes are compared only for
    // the active pair.
    EXPECT_EQ(left_->ActiveSelf(), c.sideBar > 0.0F);
    EXPECT_EQ(right_->ActiveSelf(), c.sideBar > 0.0F);
    EXPECT_EQ(top_->ActiveSelf(), c.topBar > 0.0F);
    EXPECT_EQ(bottom_->ActiveSelf(), c.topBar > 0.0F);
    // At 2048 x 1536 the root is 3248 units wide, and (3248 - 1827) / 2 is 710.5. The expected 711
    // is a whole unit, so the bar overlaps the game area slightly instead of leaving a gap.
    if (c.sideBar > 0.0F) {
      EXPECT_FLOAT_EQ(RectOf(left_).width, c.sideBar);
      EXPECT_FLOAT_EQ(RectOf(right_).width, c.sideBar);
    }
    if (c.topBar > 0.0F) {
      EXPECT_FLOAT_EQ(RectOf(top_).height, c.topBar);
      EXPECT_FLOAT_EQ(RectOf(bottom_).height, c.topBar);
    }
    // The whole screen is safe here, so the element covers the game area at the reference size.
    ExpectRect(DrawnSafeArea(), RectOf(game_), "safe area");
  }
}

// A second fit would give the same rectangles, so only the number of log lines can tell whether
// the repeated Resize returned early.
TEST_F(ScreenFitTest, TheSameScreenSizeTwiceFitsAndLogsOnce) {
  Engine::LogCapture log;
  Engine::Screen::SetSize(1242, 2688);
  fit_->Resize();
  fit_->Resize();
  int fits = 0;
  for (const Engine::LogLine& line : log.Lines())
    fits += line.text.find("ScreenFit: 1242 x 2688") != std::string::npos;
  EXPECT_EQ(fits, 1);
}

TEST_F(ScreenFitTest, TheScaledSafeAreaCoversTheInsetRectExactly) {
  struct Case {
    const char* what;
    int width, height;
    Engine::PixelRect pixels;
    bool bottomMargin;
    Engine::Rect expected;  // in game-area units
  };
  // On the tall phone a pixel is 1 / 0.96 units, so the insets of 60 and 80 pixels become 62.5 and
  // 83.3 units, both less than the 157 of a bar. On the reference phone pixels equal units:
  // without the bottom margin the 102 below is added back, 2202 + 102 = 2304, while the notch
  // still counts.
  const Case cases[] = {
      // The insets lie inside the top and bottom bars, so the whole game area is safe.
      {"tall phone",
       1080,
       2640,
       {0.0F, 60.0F, 1080.0F, 2500.0F},
       true,
       {-562.5F, -1218.0F, 1125.0F, 2436.0F}},
      {"tall phone, no bottom margin",
       1080,
       2640,
       {0.0F, 60.0F, 1080.0F, 2500.0F},
       false,
       {-562.5F, -1218.0F, 1125.0F, 2436.0F}},
      // At the reference aspect the notch (132) and home indicator (102) cut into the game area.
      {"reference phone",
       1125,
       2436,
       {0.0F, 102.0F, 1125.0F, 2202.0F},
       true,
       {-562.5F, -1116.0F, 1125.0F, 2202.0F}},
      {"reference phone, no bottom margin",
       1125,
       2436,
       {0.0F, 102.0F, 1125.0F, 2202.0F},
       false,
       {-562.5F, -1218.0F, 1125.0F, 2304.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Screen::SetSize(c.width, c.height);
    Engine::Screen::SetSafeArea(c.pixels);
    // The margin and the safe area must be set before Resize, as changing them alone does not
    // cause a new fit.
    fit_->bottomMargin = c.bottomMargin;
    fit_->Resize();
    ExpectRect(DrawnSafeArea(), c.expected, "drawn safe area");
    // The reference is a minimum here, not a fixed size: drawing 2436 own units 2202 high takes a
    // scale of 0.904, and at that scale a drawn width of 1125 needs about 1245 own units.
    const Engine::Rect own = RectOf(safe_);
    EXPECT_GE(own.width + 0.01F, 1125.0F) << "at least the reference size in its own units";
    EXPECT_GE(own.height + 0.01F, 2436.0F);
    Engine::Screen::SetSize(1, 1);  // so the next case is a new size
    fit_->Resize();
  }
}

TEST_F(ScreenFitTest, ASafeAreaOutsideTheGameAreaGivesAnEmptyFitNotNaN) {
  // A landscape screen whose safe strip lies wholly inside the left bar.
  Engine::Screen::SetSize(2048, 1536);
  // The left bar is 711 units, about 448 pixels, so a strip 100 pixels wide never reaches the game
  // area and the clipped safe area is the zero rectangle.
  Engine::Screen::SetSafeArea({0.0F, 0.0F, 100.0F, 1536.0F});
  fit_->Resize();
  RectTransform* rect = safe_->GetRectTransform();
  const Engine::Rect own = rect->GetRect();
  // The drawn size is zero, so working out the own size by dividing by the scale would give
  // infinity or NaN, which would then spread to everything below this element.
  for (float value : {own.x, own.y, own.width, own.height, rect->LocalScale().x, rect->LocalScale().y,
                      rect->AnchoredPosition().x, rect->AnchoredPosition().y}) {
    EXPECT_TRUE(std::isfinite(value)) << value;
  }
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.0F) << "nothing safe is shown";
  EXPECT_FLOAT_EQ(own.width, 1125.0F);
  EXPECT_FLOAT_EQ(own.height, 2436.0F);
}

// Both steps see the same screen size, so the frame that waits must not record that size as
// fitted, or the second step would skip it.
TEST_F(ScreenFitTest, FitsOnTheFirstFrameOnceEveryReferenceIsSet) {
  fit_->topEdge = nullptr;
  runtime_.Step(1.0F / 60.0F);
  EXPECT_FALSE(fit_->Fitted()) << "waits for its references";
  fit_->topEdge = Engine::Handle<SceneObject>(top_);
  runtime_.Step(1.0F / 60.0F);
  EXPECT_TRUE(fit_->Fitted());
  EXPECT_EQ(ScreenFit::Ins(), fit_);
}

TEST_F(ScreenFitTest, TallBelowWideLogsEveryFrameAndNeverFits) {
  Engine::LogCapture log;
  // Height over width is 0.75 here against 1.33 for Wide, so no aspect could satisfy both limits.
  fit_->tall = {4.0F, 3.0F};
  runtime_.Step(1.0F / 60.0F);
  runtime_.Step(1.0F / 60.0F);
  int errors = 0;
  for (const Engine::LogLine& line : log.Lines())
    errors += line.text == "ScreenFit: Tall rate < Wide rate!";
  // One error for each step: the check is repeated every frame and its failure is not remembered.
  EXPECT_EQ(errors, 2);
  EXPECT_FALSE(fit_->Fitted());
}

TEST_F(ScreenFitTest, FullScreenFillsTheGameAreaWithHeldEdgesAtTheSafeArea) {
  Engine::Screen::SetSize(1125, 2436);
  Engine::Screen::SetSafeArea({0.0F, 102.0F, 1125.0F, 2202.0F});
  fit_->Resize();
  struct Case {
    const char* what;
    bool top, bottom;
    Engine::Rect expected;
  };
  const Case cases[] = {
      {"every edge extended", true, true, {-562.5F, -1218.0F, 1125.0F, 2436.0F}},
      {"top below the notch", false, true, {-562.5F, -1218.0F, 1125.0F, 2304.0F}},
      {"both held", false, false, {-562.5F, -1116.0F, 1125.0F, 2202.0F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* panel = Child(root_, "Panel", {0.5F, 0.5F}, {0.5F, 0.5F});
    // The panel is inactive while its flags are set, because FullScreen lays itself out when it
    // becomes active; no runtime step runs before the rectangle is read.
    panel->SetActive(false);
    auto* full = panel->AddComponent<FullScreen>();
    full->extendToTop = c.top;
    full->extendToBottom = c.bottom;
    panel->SetActive(true);
    RectTransform* rect = panel->GetRectTransform();
    const Vector2 size = rect->GetRect().Size();
    const Vector2 centre = rect->AnchoredPosition();
    // A held top edge stops at 1218 - 132 = 1086 and a held bottom edge at -1218 + 102 = -1116.
    // The panel hangs under the root, whose centre is also the game area's, so both use the same
    // coordinates.
    ExpectRect({centre.x - size.x * 0.5F, centre.y - size.y * 0.5F, size.x, size.y}, c.expected, "panel");
  }
}

TEST(ScreenFitTemplateTest, ATemplateSetsEveryFieldByItsName) {
  Engine::Runtime runtime;
  // The component classes must be registered before the load, since the template names them only
  // by text.
  Engine::RegisterUiComponents();
  RegisterScreenComponents();
  Engine::TestResourceFolder folder;
  // Tall and BottomMargin differ from the defaults in the class, so a field whose name was not
  // matched keeps its default and fails a check below.
  folder.Write("UI/FitTest.json", R"({"template": {"name": "UIRoot", "rect": {}, "components": [
      {"class": "Canvas"},
      {"class": "CanvasScaler", "fields": {"uiScaleMode": 1, "screenMatchMode": 1,
        "referenceResolution": [1125, 2436]}},
      {"class": "ScreenFit", "fields": {"Canvas": {"path": ".", "component": "Canvas"},
        "Tall": [9, 20], "Wide": [3, 4], "BottomMargin": false,
        "GameArea": {"ref": "game"}, "SafeArea": {"ref": "safe"}, "LeftEdge": {"ref": "left"},
        "RightEdge": {"ref": "right"}, "TopEdge": {"ref": "top"}, "BottomEdge": {"ref": "bottom"}}}],
    "children": [
      {"name": "GameArea", "id": "game", "rect": {}, "children": [
        {"name": "SafeArea", "id": "safe", "rect": {}, "children": [
          {"name": "Bg", "rect": {}, "components": [{"class": "FullScreen", "fields": {
            "ExtendToTop": false, "ExtendToBottom": true, "ExtendToLeft": false, "ExtendToRight": true}}]}]}]},
      {"name": "LeftEdge", "id": "left", "rect": {}}, {"name": "RightEdge", "id": "right", "rect": {}},
      {"name": "TopEdge", "id": "top", "rect": {}}, {"name": "BottomEdge", "id": "bottom", "rect": {}}]}})");
  const SceneObject* original = Engine::Resources::Load<SceneObject>("UI/FitTest");
  ASSERT_NE(original, nullptr);
  SceneObject* root = runtime.Instantiate(*original);
  auto* fit = root->GetComponent<ScreenFit>();
  ASSERT_NE(fit, nullptr);
  // Check also compares the aspects, and 20 / 9 is taller than 4 / 3, so a false result here would
  // point to a missing reference.
  EXPECT_TRUE(fit->Check()) << "every reference is set";
  EXPECT_EQ(fit->tall, (Vector2{9.0F, 20.0F}));
  EXPECT_FALSE(fit->bottomMargin);
  ASSERT_NE(fit->safeArea.Get(), nullptr);
  EXPECT_EQ(fit->safeArea->Name(), "SafeArea");
  auto* full = root->Find("GameArea/SafeArea/Bg")->GetComponent<FullScreen>();
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(full->extendToTop);
  EXPECT_FALSE(full->extendToLeft);
  EXPECT_TRUE(full->extendToRight);
}

}  // namespace
}  // namespace TavUI
