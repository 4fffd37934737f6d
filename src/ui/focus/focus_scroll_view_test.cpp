/*
 * Checks the glide of scroll cells, the search between them, the finger that follows the focus and
 * the list requests of FocusLumoItem. Scenes use rects hung from their top-left corner, so edges
 * and targets can be worked out by hand: y is 0 at the top and negative further down. Cells and
 * buttons look up their view and cell in Start, so a frame has to pass before UpdatePos or Search
 * is called.
 */
#include "ui/focus/focus_scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time/time.h"
#include "ui/focus/focus_finger.h"
#include "ui/focus/focus_lumo_item.h"
#include "ui/focus/testing/focus_rig.h"

namespace TavPlugin::Focus {
namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Testing::FocusRig;

// A top-left anchored, top-left pivoted rect: its local position is its anchored position.
SceneObject* TopLeftRect(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
  SceneObject* object = FocusRig::Rect(name, parent, position, size);
  Engine::RectTransform* rect = object->GetRectTransform();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  // Set again, since the anchors and pivot the position is measured from have just changed. With
  // this pivot the left and top edges equal x and y, the right is x plus the width and the bottom
  // y minus the height.
  rect->SetAnchoredPosition(position);
  return object;
}

// A 200 x 300 window whose content (1000 x 1000) hangs from its top-left corner.
struct ListScene {
  // Must stay the first member: members are initialised in the order of declaration, and the two
  // below already create scene objects.
  FocusRig rig;
  SceneObject* view = TopLeftRect("View", nullptr, {0, 0}, {200, 300});
  SceneObject* content = TopLeftRect("Content", view, {0, 0}, {1000, 1000});
  Engine::ScrollRect* scroll = nullptr;

  explicit ListScene(bool horizontal = false) {
    scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    // Exactly one axis is on, so each case exercises either the horizontal or the vertical half of
    // UpdatePos.
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
  }
  FocusScrollViewItem* Cell(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
    return TopLeftRect(name, parent, position, size)->AddComponent<FocusScrollViewItem>();
  }
  void ScrollTo(Vector2 position) { content->GetRectTransform()->SetAnchoredPosition(position); }
};

// The window covers x 0 to 200 and y 0 to -300. A cell at y -350 with height 100 ends at -450, 150
// below the window, so the content must rise to 150. One spanning x 250 to 350 ends 150 too far
// right, so the target is -150. The wide cell sticks out on both sides, and its left edge at -50
// decides: 50.
TEST(FocusScrollViewTest, UpdatePosBringsTheNearerEdgeToTheWindow) {
  struct Case {
    const char* name;
    bool horizontal;
    Vector2 scrolled;  // the content's position
    Vector2 cell, size;
    bool inFix;  // the cell lies in a nested container at (30, -200)
    Vector2 target;
  };
  const std::vector<Case> cases = {
      {"a cell whose top is 40 above the window", false, {0, 240}, {0, -200}, {200, 100}, false, {0, 200}},
      {"a cell sticking out at the bottom", false, {0, 0}, {0, -350}, {200, 100}, false, {0, 150}},
      {"a cell inside the window", false, {0, 0}, {0, -100}, {200, 100}, false, {0, 0}},
      {"a cell wider than the window: its left edge", true, {0, 0}, {-50, 0}, {300, 100}, false, {50, 0}},
      {"a cell off to the right", true, {0, 0}, {250, 0}, {100, 100}, false, {-150, 0}},
      {"a cell in a nested container", false, {0, 0}, {0, -100}, {100, 100}, true, {0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene scene(c.horizontal);
    SceneObject* parent = scene.content;
    if (c.inFix) {
      parent = TopLeftRect("Fix", scene.content, {30, -200}, {200, 500});
      parent->AddComponent<FocusScrollViewFix>();
    }
    FocusScrollViewItem* cell = scene.Cell("Cell", parent, c.cell, c.size);
    scene.ScrollTo(c.scrolled);
    // Gives the cell its Start, in which it finds the scroll view and the nested container.
    scene.rig.Step();
    if (c.inFix) {
      // The container's corner plus the cell's position: 30 + 0, and below -200 - 100. The bottom
      // is then at -400, 100 under the window, which gives this case its target of 100.
      EXPECT_FLOAT_EQ(cell->LeftX(), 30.0f);
      EXPECT_FLOAT_EQ(cell->TopY(), -300.0f);
    }
    cell->UpdatePos();
    EXPECT_TRUE(cell->IsCanMove());
    EXPECT_NEAR(cell->Target().x, c.target.x, 1e-3);
    EXPECT_NEAR(cell->Target().y, c.target.y, 1e-3);
  }
}

// Start finds no scroll view, so UpdatePos returns before it sets a target or the flag.
TEST(FocusScrollViewTest, ACellOutsideAnyScrollViewDoesNotGlide) {
  FocusRig rig;
  auto* cell = TopLeftRect("Cell", nullptr, {0, 0}, {100, 100})->AddComponent<FocusScrollViewItem>();
  rig.Step();
  cell->UpdatePos();
  EXPECT_FALSE(cell->IsCanMove());
}

TEST(FocusScrollViewTest, APauseStopsTheGlideWhileTheFingerFollows) {
  ListScene scene;
  scene.view->AddComponent<FocusRoot>();
  SceneObject* cellObject = TopLeftRect("Cell", scene.content, {0, -350}, {200, 100});
  cellObject->AddComponent<FocusScrollViewItem>();
  auto* button = cellObject->AddComponent<FocusScrollViewButton>();
  SceneObject* fingerObject = FocusRig::Rect("Finger", nullptr, {0, 0});
  SceneObject* pointer = FocusRig::Rect("Pointer", fingerObject, {0, 0});
  auto* finger = fingerObject->AddComponent<FocusFinger>();
  finger->traContent = pointer->GetHandle();
  scene.rig.Settle();
  ASSERT_EQ(scene.rig.manager->CurrentFocusItem(), button);
  ASSERT_TRUE(cellObject->GetComponent<FocusScrollViewItem>()->IsCanMove());
  // Sends the finger far from the cell, so that it has a way to travel while time stands still.
  finger->SetPositionDir({-500, -500});
  Engine::Time::SetTimeScale(0.0f);
  // The glide may already have begun while the rig settled, so the pause is measured from here and
  // not from 0.
  const float contentBefore = scene.content->GetTransform().LocalPosition().y;
  scene.rig.Step(10);
  EXPECT_FLOAT_EQ(scene.content->GetTransform().LocalPosition().y, contentBefore);
  EXPECT_GT(pointer->GetTransform().Position().x, -500.0f) << "the finger follows on unscaled time";
  // The time scale is static and outlasts this test. Between setting it to 0 and this line only
  // EXPECT checks run, so a failure cannot skip the reset.
  Engine::Time::SetTimeScale(1.0f);
  // Each frame covers only a share of what is left, so the content nears 150 without a fixed
  // arrival; hence many frames and a tolerance of half a unit.
  scene.rig.Step(120);
  EXPECT_NEAR(scene.content->GetTransform().LocalPosition().y, 150.0f, 0.5f) << "glided into view";
  EXPECT_NEAR(pointer->GetTransform().Position().x, button->GetFocusPos(false).x, 0.5f);
  scene.rig.manager->Focus(nullptr);
  EXPECT_FALSE(cellObject->GetComponent<FocusScrollViewItem>()->IsCanMove())
      << "losing the focus ends the glide";
}

TEST(FocusFingerTest, JumpsToAFreshChoiceThenGlides) {
  FocusRig rig;
  FocusRoot* root = FocusRig::Root("Page");
  FocusItem* a = FocusRig::Item(root, "A", {0, 0});
  FocusItem* b = FocusRig::Item(root, "B", {300, 0});
  SceneObject* fingerObject = FocusRig::Rect("Finger", nullptr, {0, 0});
  // Starts well away from A, so being exactly there after settling can only come from a jump.
  SceneObject* pointer = FocusRig::Rect("Pointer", fingerObject, {-500, 400});
  fingerObject->AddComponent<FocusFinger>()->traContent = pointer->GetHandle();
  rig.Settle();
  ASSERT_EQ(rig.manager->CurrentFocusItem(), a);
  const Engine::Vector3 atA = a->GetFocusPos(false);
  EXPECT_NEAR(pointer->GetTransform().Position().x, atA.x, 1e-3) << "jumped";
  EXPECT_NEAR(pointer->GetTransform().Position().y, atA.y, 1e-3);
  // A fresh choice clears this flag, which makes the finger jump; the finger then sets it again,
  // so the next move glides.
  EXPECT_TRUE(a->UseLerpEffect) << "the jump is once";
  rig.Press(Engine::KeyCode::RightArrow);
  ASSERT_EQ(rig.manager->CurrentFocusItem(), b);
  // Read soon after the press, while the finger is still between A and B; a jump would already
  // have put it on B.
  const float x = pointer->GetTransform().Position().x;
  EXPECT_GT(x, atA.x);
  EXPECT_LT(x, b->GetFocusPos(false).x) << "glides rather than jumps";
  rig.Step(120);
  EXPECT_NEAR(pointer->GetTransform().Position().x, b->GetFocusPos(false).x, 0.5f);
}

// The first two cases sit on either side of the 0.45 limit: (45.4, 89.1) is about 100 long, giving
// 0.454, and (43.8, 89.9) gives 0.438. The others lie straight ahead, where the bonuses apply:
// 1000 for a cell of the same list outweighs half the distance, and 1500 for a plain sibling
// outweighs that even from four times as far.
TEST(FocusScrollViewTest, TheButtonSearchPrefersNeighbouringCellsOfItsList) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Vector2>> candidates;  // name prefix: "cell" in this list,
                                                              // "far" a cell of another list, "bare"
                                                              // a button without a cell, "item" a
                                                              // plain sibling item
    const char* found;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"63 degrees off is a candidate", {{"cell63", {45.4f, 89.1f}}}, "cell63", false},
      {"64 degrees off is not", {{"cell64", {43.8f, 89.9f}}}, "none", false},
      {"a neighbouring cell beats a nearer cell of another list",
       {{"cellNext", {200, 0}}, {"farNear", {100, 0}}},
       "cellNext",
       false},
      {"a plain sibling's 1500 beats a neighbouring cell's 1000",
       {{"cellNext", {100, 0}}, {"itemSib", {400, 0}}},
       "itemSib",
       false},
      {"a button without a cell is logged and stays a candidate", {{"bare", {100, 0}}}, "bare", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListScene scene;
    FocusRoot* root = scene.view->AddComponent<FocusRoot>();
    SceneObject* otherList = TopLeftRect("OtherList", nullptr, {0, 0}, {1000, 1000});
    auto makeButton = [&](const std::string& name, SceneObject* parent, Vector2 at, bool cell) {
      SceneObject* object = FocusRig::Rect(name, parent, at);
      if (cell) object->AddComponent<FocusScrollViewItem>();
      auto* button = object->AddComponent<FocusScrollViewButton>();
      // The same root for every button, including those under OtherList, which lies outside it, so
      // RootWeight favours none of them.
      button->Root = Engine::Handle<FocusRoot>(root);
      return static_cast<FocusItem*>(button);
    };
    FocusItem* self = makeButton("Self", scene.content, {0, 0}, true);
    // The searching button is in its own list, as it is among a root's registered items, and must
    // be passed over.
    FocusItemList list = {Engine::Handle<FocusItem>(self)};
    for (const auto& [name, at] : c.candidates) {
      FocusItem* item = nullptr;
      if (name.starts_with("cell")) item = makeButton(name, scene.content, at, true);
      if (name.starts_with("far")) item = makeButton(name, otherList, at, true);
      if (name.starts_with("bare")) item = makeButton(name, otherList, at, false);
      if (name.starts_with("item")) item = FocusRig::Rect(name, scene.content, at)->AddComponent<FocusItem>();
      list.emplace_back(item);
    }
    scene.rig.Step();  // the buttons find their cells
    // Opened after the set-up frame, so only what Search logs is captured.
    Engine::LogCapture log;
    FocusItem* found = self->Search({1, 0, 0}, list);
    EXPECT_EQ(found != nullptr ? found->Name() : "none", c.found);
    EXPECT_EQ(log.Contains("FocusScrollViewButton : bare ViewItem is NULL"), c.logged);
  }
}

// Notes the frame of each request instead of scrolling a list, which leaves just the timing to
// check.
class RecordingLumoItem final : public FocusLumoItem {
 public:
  std::vector<std::int64_t> requests;

 protected:
  void RequestScroll(Engine::GridScrollView&) override { requests.push_back(Engine::Time::FrameCount()); }
};

TEST(FocusLumoItemTest, TakingTheFocusAsksTheListTwiceAFrameApartAndNotItsOwnCallback) {
  FocusRig rig;
  SceneObject* list = TopLeftRect("List", nullptr, {0, 0}, {200, 300});
  list->AddComponent<FocusRoot>();
  // The item needs a list to ask, since RequestScroll is handed a GridScrollView.
  list->AddComponent<Engine::GridScrollView>();
  auto* item = TopLeftRect("Cell", list, {0, 0}, {100, 100})->AddComponent<RecordingLumoItem>();
  int ownCallback = 0;
  item->OnGetFocus.AddListener([&] { ++ownCallback; });
  rig.Settle();
  ASSERT_EQ(rig.manager->CurrentFocusItem(), item);
  // Leaves time for the second request, and for a third to show up if there were one.
  rig.Step(3);
  ASSERT_EQ(item->requests.size(), 2u);
  EXPECT_EQ(item->requests[1], item->requests[0] + 1);
  // The listener on the item's OnGetFocus stays silent although the item did take the focus.
  EXPECT_EQ(ownCallback, 0);
}

}  // namespace
}  // namespace TavPlugin::Focus
