/*
 * Checks the order in which canvases and their graphics draw. Canvas::AllSortingCanvases() gives
 * the order between canvases that sort on their own, and CollectCanvasDrawItems() gives the order
 * of graphics within one of them. Nested canvases move content between the two, depending on
 * whether they override sorting and whether they are enabled. The last test compares the sort key
 * of a mesh renderer with those of canvases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/scene/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_items.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_test_scene.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;
using Testing::MakeRect;

class CanvasSortingTest : public ::testing::Test {
 protected:
  // Layers and screen are both reset through static calls; without this, the layer names set by
  // one test would still be there in the next.
  ~CanvasSortingTest() override {
    SortingLayers::Reset();
    Screen::Reset();
  }

  static std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
    std::vector<std::string> names;
    for (const Canvas* canvas : canvases)
      names.push_back(canvas->Name());
    return names;
  }

  Runtime runtime_;
};

TEST_F(CanvasSortingTest, CanvasesDrawByLayerThenOrderThenEnablingOrder) {
  // A layer's place in this list is its rank, so Background draws first and Popup last.
  SortingLayers::Set({"Background", "Default", "Popup"});
  struct Spec {
    const char* name;
    const char* layer;
    // Counts only within a layer: Backdrop has the highest order, 50, yet draws first, and Toast
    // has the lowest, -10, yet draws last. Hud and Second Hud tie on both, so the one enabled
    // earlier comes first.
    int order;
  } specs[] = {{"Hud", "Default", 0},
               {"Toast", "Popup", -10},
               {"Backdrop", "Background", 50},
               {"Dialog", "Default", 5},
               {"Second Hud", "Default", 0}};
  for (const Spec& spec : specs) {
    Canvas* canvas = MakeCanvas(runtime_, spec.name, 720, 1280);
    canvas->SetSortingLayerName(spec.layer);
    canvas->SetSortingOrder(spec.order);
  }
  EXPECT_EQ(Names(Canvas::AllSortingCanvases()),
            (std::vector<std::string>{"Backdrop", "Hud", "Second Hud", "Dialog", "Toast"}));
}

TEST_F(CanvasSortingTest, NestedCanvasesDrawInsideTheirParentUnlessTheyOverrideSorting) {
  Canvas* root = MakeCanvas(runtime_, "Root", 720, 1280);
  root->SetSortingOrder(3);
  SceneObject* rootObject = &root->GetSceneObject();
  MakeImage(runtime_, "Back", rootObject, {0, 0, 10, 10});
  SceneObject* inlineObject = MakeRect(runtime_, "Inline", rootObject, {0, 0, 10, 10});
  // Without an override this canvas does not sort on its own: its image is collected with the
  // root's, between Back and Front.
  Canvas* inlineCanvas = inlineObject->AddComponent<Canvas>();
  MakeImage(runtime_, "Inside Inline", inlineObject, {0, 0, 10, 10});
  SceneObject* effectObject = MakeRect(runtime_, "Effect", rootObject, {0, 0, 10, 10});
  Canvas* effect = effectObject->AddComponent<Canvas>();
  // Takes the canvas and its image out of the root's items and into the global order, where 10
  // puts it after Other at 5.
  effect->SetOverrideSorting(true);
  effect->SetSortingOrder(10);
  MakeImage(runtime_, "Inside Effect", effectObject, {0, 0, 10, 10});
  MakeImage(runtime_, "Front", rootObject, {0, 0, 10, 10});
  Canvas* other = MakeCanvas(runtime_, "Other", 720, 1280);
  other->SetSortingOrder(5);

  EXPECT_FALSE(inlineCanvas->IsRootCanvas());
  EXPECT_EQ(inlineCanvas->SortingCanvas(), root);
  EXPECT_EQ(inlineCanvas->SortingOrder(), 3) << "a nested canvas without override takes its parent's order";
  EXPECT_EQ(effect->SortingCanvas(), effect);
  // Sorted by orders 3, 5 and 10. The inline canvas is absent because it sorts as part of Root.
  EXPECT_EQ(Names(Canvas::AllSortingCanvases()), (std::vector<std::string>{"Root", "Other", "Effect"}));

  std::vector<CanvasDrawItem> items;
  CollectCanvasDrawItems(*root, items);
  std::vector<std::string> order;
  for (const CanvasDrawItem& item : items)
    order.push_back(item.graphic->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"Back", "Inside Inline", "Front"}));

  // Turning the override off puts the effect's content back at its place in the hierarchy.
  effect->SetOverrideSorting(false);
  // The vector still holds the three items from before. The size of 4 checked next shows that the
  // call replaces the contents; appending would give 7.
  CollectCanvasDrawItems(*root, items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].graphic->Name(), "Inside Effect");
  EXPECT_EQ(Names(Canvas::AllSortingCanvases()), (std::vector<std::string>{"Root", "Other"}));
}

TEST_F(CanvasSortingTest, GraphicsMoveToTheNextCanvasUpWhenTheirCanvasIsDisabled) {
  Canvas* root = MakeCanvas(runtime_, "Root", 720, 1280);
  SceneObject* nestedObject = MakeRect(runtime_, "Nested", &root->GetSceneObject(), {0, 0, 10, 10});
  Canvas* nested = nestedObject->AddComponent<Canvas>();
  Image* image = MakeImage(runtime_, "Image", nestedObject, {0, 0, 10, 10});
  EXPECT_EQ(image->GetCanvas(), nested);
  // Disabling must also update the image, which has already resolved its canvas to the nested one.
  nested->SetEnabled(false);
  EXPECT_EQ(image->GetCanvas(), root);
  // Checks the other side of the link: the root's own list has gained the image, and it has to
  // lose it again once the nested canvas is back.
  EXPECT_EQ(root->Graphics().size(), 1u);
  nested->SetEnabled(true);
  EXPECT_EQ(image->GetCanvas(), nested);
  EXPECT_TRUE(root->Graphics().empty());
}

TEST_F(CanvasSortingTest, AnUnknownSortingLayerIsRefusedWithALogLine) {
  Canvas* canvas = MakeCanvas(runtime_, "Canvas", 720, 1280);
  // Must exist before the call it is meant to observe.
  LogCapture log;
  canvas->SetSortingLayerName("Nowhere");
  // The refused name leaves the canvas on the layer it had.
  EXPECT_EQ(canvas->SortingLayerName(), "Default");
  EXPECT_TRUE(log.Contains("Nowhere"));
}

// An effect inside a canvas takes the canvas's layer and its order plus an offset: it must then
// sort exactly where a canvas of that layer and order would, above its own canvas and below
// everything on a later layer, whatever that one's order.
TEST_F(CanvasSortingTest, ARendererGivenACanvasLayerAndOrderSortsWhereThatCanvasDoes) {
  SortingLayers::Set({"Background", "Default", "Popup", "Top"});
  Canvas* host = MakeCanvas(runtime_, "Host", 720, 1280);
  host->SetSortingLayerName("Popup");
  host->SetSortingOrder(20);
  MeshRenderer* effect =
      MakeRect(runtime_, "Effect", &host->GetSceneObject(), {0, 0, 10, 10})->AddComponent<MeshRenderer>();
  // The renderer's own offset inside the effect, which has to survive the move to the canvas's
  // order.
  effect->sortingOrder = 2;
  const int addSortingOrder = 1;
  effect->SetSortingLayerName(host->SortingLayerName());
  // 20 + 1 + 2 = 23. The old offset is read on the right before it is overwritten, so running this
  // line twice would add the canvas order twice.
  effect->sortingOrder = host->SortingOrder() + addSortingOrder + effect->sortingOrder;
  EXPECT_EQ(effect->sortingOrder, 23);
  EXPECT_EQ(effect->SortingLayerValue(), host->SortingLayerValue());

  struct Case {
    const char* layer;
    int order;
    // Layer comes before order: Top at -30000 is still above the effect, and Default at 30000
    // still below it. Within Popup the order decides, and an equal 23 gives 0.
    int expected;  // the sign of effect key - canvas key
  } cases[] = {{"Popup", 23, 0},    {"Popup", 22, 1},      {"Popup", 24, -1},   {"Popup", 20, 1},
               {"Top", -30000, -1}, {"Default", 30000, 1}, {"Background", 0, 1}};
  for (const Case& c : cases) {
    Canvas* other = MakeCanvas(runtime_, "Other", 720, 1280);
    other->SetSortingLayerName(c.layer);
    other->SetSortingOrder(c.order);
    // Only the sign is used, since the size of the difference depends on how layer and order are
    // combined in the key.
    const long long difference = effect->SortKey() - other->SortKey();
    const int sign = difference > 0 ? 1 : (difference < 0 ? -1 : 0);
    EXPECT_EQ(sign, c.expected) << c.layer << " " << c.order;
    // Destroyed so that one compared canvas at a time exists beside the host.
    runtime_.DestroyImmediate(&other->GetSceneObject());
  }
}

}  // namespace
}  // namespace Engine
