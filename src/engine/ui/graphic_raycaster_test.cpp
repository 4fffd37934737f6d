/*
 * Checks which graphics a raycaster reports at given screen points, and in what order. The fixture
 * builds one canvas with a raycaster; a test adds images through Add and compares the names from
 * HitsAt, which calls Raycast directly. The last test goes the longer way instead, with scripted
 * input, frames and an EventSystem. Names stand for objects, so they must differ within a test
 * where a hit has to be told apart.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/event_system.h"
#include "engine/input/input.h"
#include "engine/input/input_scripted.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;
using Testing::MakeRect;

// A canvas of 400 x 400 pixels: one unit a pixel, the canvas's bottom-left at the screen's.
class GraphicRaycasterTest : public ::testing::Test {
 protected:
  // root_ is the canvas's own object, so images added without a parent become its direct children.
  GraphicRaycasterTest() {
    canvas_ = MakeCanvas(runtime_, "Canvas", 400, 400);
    raycaster_ = canvas_->GetSceneObject().AddComponent<GraphicRaycaster>();
    root_ = &canvas_->GetSceneObject();
  }
  // Screen state outlives the fixture, so it is reset here to keep one test's canvas size from
  // reaching the next.
  ~GraphicRaycasterTest() override { Screen::Reset(); }

  // The names of what is hit at the point, front first.
  std::vector<std::string> HitsAt(Vector2 point) {
    // Raycast appends, so a fresh vector for each call keeps hits of earlier points out.
    std::vector<RaycastResult> results;
    raycaster_->Raycast(point, results);
    std::vector<std::string> names;
    for (const RaycastResult& result : results)
      names.push_back(result.Object()->Name());
    return names;
  }

  // The canvas's space has its centre at the origin; placements here are from the bottom-left.
  Image* Add(const std::string& name, Rect area, SceneObject* parent = nullptr) {
    return MakeImage(runtime_, name, parent != nullptr ? parent : root_, area);
  }

  Runtime runtime_;
  Canvas* canvas_ = nullptr;
  GraphicRaycaster* raycaster_ = nullptr;
  SceneObject* root_ = nullptr;
};

TEST_F(GraphicRaycasterTest, HitsComeFrontFirstAndHonourRaycastTarget) {
  Add("Back", {0, 0, 400, 400});
  Add("Panel", {100, 100, 200, 200});
  Image* label = Add("Label", {150, 150, 100, 100});
  // Label covers (200, 200) and was added last, so it would come first there if it were still a
  // target.
  label->SetRaycastTarget(false);
  struct Case {
    Vector2 point;
    std::vector<std::string> hits;
  } cases[] = {{{200, 200}, {"Panel", "Back"}},
               {{50, 50}, {"Back"}},
               {{100, 100}, {"Panel", "Back"}},  // the rect's edge belongs to it
               {{450, 50}, {}}};
  // The point (450, 50) lies right of the 400 wide canvas, so not even Back, which fills it, is
  // hit.
  for (const Case& c : cases)
    EXPECT_EQ(HitsAt(c.point), c.hits) << c.point.x << ", " << c.point.y;
}

TEST_F(GraphicRaycasterTest, CanvasGroupsThatDoNotBlockRaycastsHideTheirChildren) {
  SceneObject* group = MakeRect(runtime_, "Group", root_, {0, 0, 400, 400});
  auto* canvasGroup = group->AddComponent<CanvasGroup>();
  Add("Inside", {0, 0, 100, 100}, group);
  SceneObject* island = MakeRect(runtime_, "Island", group, {0, 0, 400, 400});
  auto* islandGroup = island->AddComponent<CanvasGroup>();
  // The island sits inside the outer group but stops listening to it. In the cases below each
  // image therefore follows one flag: Inside the outer group's, Ignores Parents the island's.
  islandGroup->SetIgnoreParentGroups(true);
  Add("Ignores Parents", {0, 0, 100, 100}, island);

  struct Case {
    bool outerBlocks;
    bool islandBlocks;
    std::vector<std::string> hits;
  } cases[] = {{true, true, {"Ignores Parents", "Inside"}},
               {false, true, {"Ignores Parents"}},
               {true, false, {"Inside"}},
               {false, false, {}}};
  for (const Case& c : cases) {
    canvasGroup->SetBlocksRaycasts(c.outerBlocks);
    islandGroup->SetBlocksRaycasts(c.islandBlocks);
    EXPECT_EQ(HitsAt({50, 50}), c.hits) << c.outerBlocks << c.islandBlocks;
  }
  // The last case left both groups not blocking. Disabling the outer one brings Inside back, while
  // Ignores Parents stays away because the island's group is still enabled and refuses.
  canvasGroup->SetEnabled(false);
  canvasGroup->SetBlocksRaycasts(false);
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"Inside"})) << "a disabled group counts as absent";
}

TEST_F(GraphicRaycasterTest, PointsOutsideAMaskAreNotHits) {
  // A 100 x 100 viewport at (100, 100) with a list item sticking out of it, once as a rect mask
  // and once as a stencil mask.
  for (const bool stencil : {false, true}) {
    SceneObject* viewport = MakeRect(runtime_, "Viewport", root_, {100, 100, 100, 100});
    if (stencil) {
      // The stencil mask gets an Image on the viewport, which can be hit as well. That is why the
      // check inside the viewport looks at the front hit only.
      viewport->AddComponent<Image>();
      viewport->AddComponent<Mask>();
    } else {
      viewport->AddComponent<RectMask2D>();
    }
    // The area counts from the viewport's corner, so the item spans 150 to 250 on the canvas and
    // the viewport 100 to 200. Point 160 lies in both, 220 in the item alone.
    Add("Item", {50, 50, 100, 100}, viewport);
    const std::string masked = stencil ? "stencil" : "rect";
    EXPECT_EQ(HitsAt({160, 160}).front(), "Item") << masked;
    EXPECT_TRUE(HitsAt({220, 220}).empty()) << masked << ": the item's part outside the viewport";
    // Removed at once, so that the second pass does not hit the first pass's item.
    runtime_.DestroyImmediate(viewport);
  }
}

TEST_F(GraphicRaycasterTest, InactiveAndDisabledGraphicsAreNotHit) {
  Image* hidden = Add("Hidden", {0, 0, 100, 100});
  Image* disabled = Add("Disabled", {0, 0, 100, 100});
  hidden->GetSceneObject().SetActive(false);
  disabled->SetEnabled(false);
  EXPECT_TRUE(HitsAt({50, 50}).empty());
  // Only the object switched off comes back; Disabled has its component off and stays unhit.
  hidden->GetSceneObject().SetActive(true);
  EXPECT_EQ(HitsAt({50, 50}), (std::vector<std::string>{"Hidden"}));
}

TEST_F(GraphicRaycasterTest, ACanvasDrawnLaterAnswersFirst) {
  Add("Lower", {0, 0, 400, 400});
  Canvas* popup = MakeCanvas(runtime_, "Popup", 400, 400);
  // Both canvases fill the same area, so the sorting order of 10 is what lifts the popup's
  // priority over the first canvas.
  popup->SetSortingOrder(10);
  auto* popupRaycaster = popup->GetSceneObject().AddComponent<GraphicRaycaster>();
  MakeImage(runtime_, "Upper", &popup->GetSceneObject(), {0, 0, 400, 400});
  EXPECT_GT(popupRaycaster->Priority(), raycaster_->Priority());
  EXPECT_GT(raycaster_->Priority(), 0) << "above the 3D scene's raycasters";
  EXPECT_TRUE(raycaster_->IsInterface());
}

TEST_F(GraphicRaycasterTest, ThePointerCountsAsOverTheInterfaceOnlyOverUiGraphics) {
  InputState input;
  ScopedCurrentInput current(input);
  ScriptedInput script;
  input.AddSource(script);
  // The system holds input by reference, so frames may run only while this test's locals are
  // alive.
  runtime_.AddSystem(FramePhase::Input, [&] { input.BeginFrame(); });
  auto* events = runtime_.CreateObject("EventSystem")->AddComponent<EventSystem>();
  Add("Button", {0, 0, 100, 100});
  struct Case {
    // The second point is on the canvas but on no graphic: a canvas alone does not count as
    // interface under the pointer.
    Vector2 point;
    bool over;
  } cases[] = {{{50, 50}, true}, {{300, 300}, false}};
  for (const Case& c : cases) {
    script.Press(c.point);
    runtime_.RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(events->IsPointerOverGameObject(0), c.over) << c.point.x;
    script.Release(c.point);
    // Frames run after the release too, so the next case starts with the pointer up.
    runtime_.RunFrames(2, 1.0f / 60.0f);
  }
  // script is declared after input and destroyed before it, so it is taken out while both still
  // exist.
  input.RemoveSource(script);
}

}  // namespace
}  // namespace Engine
