/*
 * Checks where the horizontal, vertical and grid groups put their children and which sizes they
 * report. The table tests and the simpler ones force a pass with ForceRebuildLayoutImmediate, so
 * they exercise the arithmetic alone. The later tests create a CanvasUpdateSystem and run frames
 * instead, so there a pass has to come from the components marking themselves. Expected places are
 * written from the parent's top-left corner with y downwards, and PlacedIn converts real rects to
 * that form.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_update_system.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_scene.h"
#include "engine/ui/vertical_layout_group.h"

namespace Engine {
namespace {

using Testing::MakeCanvas;
using Testing::MakeRect;

// A child's rect in its parent's space, measured from the parent's top-left corner as the
// layout groups place them: x to the right, y downwards.
struct Placed {
  float x, y, width, height;
  // Exact comparison without tolerance, so the expected numbers have to be ones the layout
  // arithmetic hits exactly.
  friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets gtest print the four numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{" << p.x << ", " << p.y << ", " << p.width << ", " << p.height << "}";
}

class LayoutTest : public ::testing::Test {
 protected:
  // Screen is static state shared between tests, so it is put back before the next one starts.
  ~LayoutTest() override { Screen::Reset(); }

  // The parent: a rect of the given size whose pivot is its top-left corner.
  SceneObject* MakeParent(Vector2 size) {
    SceneObject* parent = MakeRect(runtime_, "Parent", &canvas_->GetSceneObject(), {0, 0, size.x, size.y});
    return parent;
  }

  // A child with a layout element giving its sizes (negative: no opinion).
  SceneObject* AddChild(SceneObject* parent, Vector2 min, Vector2 preferred, Vector2 flexible = {-1, -1}) {
    // The 10 x 10 start size differs from the sizes the tests ask for. A group that does not
    // control sizes leaves it as it is, which the last row of the horizontal table relies on.
    SceneObject* child =
        MakeRect(runtime_, "Child" + std::to_string(parent->ChildCount()), parent, {0, 0, 10, 10});
    auto* element = child->AddComponent<LayoutElement>();
    element->SetMinWidth(min.x);
    element->SetMinHeight(min.y);
    element->SetPreferredWidth(preferred.x);
    element->SetPreferredHeight(preferred.y);
    element->SetFlexibleWidth(flexible.x);
    element->SetFlexibleHeight(flexible.y);
    return child;
  }

  // Corner 0 is the bottom left relative to the child's own pivot; adding LocalPosition moves it
  // into the parent's space. The y axis is then flipped: with the parent's top at 0, a child 70
  // high whose bottom is at -130 gives 0 - (-130 + 70) = 60. Rotation and scale are not applied,
  // so the result holds for plain children only.
  static Placed PlacedIn(const SceneObject& parent, const SceneObject& child) {
    const RectTransform& parentRect = *parent.GetRectTransform();
    const RectTransform& rect = *child.GetRectTransform();
    const Vector3 bottomLeft = rect.GetLocalCorners()[0] + rect.LocalPosition();
    const Rect size = rect.GetRect();
    const float top = parentRect.GetRect().YMax();
    const float left = parentRect.GetRect().XMin();
    return {bottomLeft.x - left, top - (bottomLeft.y + size.height), size.width, size.height};
  }

  // Takes every child in sibling order, including inactive and ignored ones, so tests with
  // left-out children call PlacedIn on the one they care about.
  static std::vector<Placed> Children(const SceneObject& parent) {
    std::vector<Placed> placed;
    for (int i = 0; i < parent.ChildCount(); ++i)
      placed.push_back(PlacedIn(parent, *parent.GetChild(i)));
    return placed;
  }

  Runtime runtime_;
  // Must stay declared after runtime_: members are initialised in declaration order and MakeCanvas
  // needs the runtime.
  Canvas* canvas_ = MakeCanvas(runtime_, "Canvas", 800, 800);
};

// One row of the table: the settings given to a HorizontalLayoutGroup and the places expected for
// its two children.
struct AxisCase {
  std::string name;
  Vector2 parentSize;
  RectOffset padding;
  float spacing;
  TextAnchor alignment;
  bool controlWidth, controlHeight, expandWidth, expandHeight;
  std::vector<Placed> expected;
};

// Two children: A (min 20 x 10, preferred 50 x 30) and B (min 40 x 20, preferred 60 x 40,
// flexible width 1).
TEST_F(LayoutTest, HorizontalGroupSizesAndPlacesChildrenForATableOfSettings) {
  // The preferred widths total 110 and the mins 60. With spacing and padding, 180 inside less 50 +
  // 10 + 60 leaves 60 spare, all for B: 60 + 60 = 120. At width 80 the children stand (80 - 60) /
  // (110 - 60) = 0.4 of the way from min to preferred: 20 + 0.4 * 30 = 32 and 40 + 0.4 * 20 = 48.
  // Below the mins they overflow instead of shrinking. Force expand counts both as flexible, so
  // the spare 90 splits into 45 each: 95 and 105.
  const std::vector<AxisCase> cases = {
      {"preferred sizes fit, B takes the spare width",
       {200, 100},
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       {{0, 0, 50, 30}, {50, 0, 150, 40}}},
      {"spacing and padding",
       {200, 100},
       {10, 10, 5, 5},
       10,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       {{10, 5, 50, 30}, {70, 5, 120, 40}}},
      {"too narrow: between min and preferred",
       {80, 100},
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       {{0, 0, 32, 30}, {32, 0, 48, 40}}},
      {"narrower than the mins: mins",
       {40, 100},
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       false,
       false,
       {{0, 0, 20, 30}, {20, 0, 40, 40}}},
      {"force expand shares the spare room",
       {200, 100},
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       true,
       true,
       {{0, 0, 95, 100}, {95, 0, 105, 100}}},
      {"middle alignment centres across the row",
       {200, 100},
       {},
       0,
       TextAnchor::MiddleLeft,
       true,
       true,
       false,
       false,
       {{0, 35, 50, 30}, {50, 30, 150, 40}}},
      {"sizes not controlled: children keep 10 x 10",
       {200, 100},
       {},
       5,
       TextAnchor::UpperRight,
       false,
       false,
       false,
       false,
       {{175, 0, 10, 10}, {190, 0, 10, 10}}},
  };
  // Each case gets a fresh parent that is destroyed at the end, so no settings or children carry
  // over. The case name is printed on failure, since the line number alone would not tell the rows
  // apart.
  for (const AxisCase& c : cases) {
    SceneObject* parent = MakeParent(c.parentSize);
    auto* group = parent->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildControlHeight(c.controlHeight);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    AddChild(parent, {20, 10}, {50, 30});
    AddChild(parent, {40, 20}, {60, 40}, {1, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->GetRectTransform());
    EXPECT_EQ(Children(*parent), c.expected) << c.name;
    DestroyImmediate(parent);
  }
}

// Only the force expand of heights is turned off, so the children keep their preferred heights
// while still being stretched across. The second child starts at 6 + 50 + 4 = 60, below the top
// padding, the first child and the spacing.
TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndReportsItsSizes) {
  SceneObject* parent = MakeParent({100, 300});
  auto* group = parent->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(4);
  group->SetPadding({2, 2, 6, 0});
  group->SetChildForceExpandHeight(false);
  AddChild(parent, {10, 20}, {40, 50});
  AddChild(parent, {10, 20}, {40, 70});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->GetRectTransform());
  // Widths: force-expanded across the column to the inner width 96.
  EXPECT_EQ(Children(*parent), (std::vector<Placed>{{2, 6, 96, 50}, {2, 60, 96, 70}}));
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 6 + 50 + 4 + 70);
  EXPECT_FLOAT_EQ(group->MinHeight(), 6 + 20 + 4 + 20);
  // Reports the widest child plus both side paddings, not the 96 the children were stretched to.
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 4 + 40);
}

// Covers both ways of being left out: ignoreLayout on a live object, and an inactive object. The
// mins of 0 are real answers, unlike a negative size.
TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
  SceneObject* parent = MakeParent({300, 50});
  auto* group = parent->AddComponent<HorizontalLayoutGroup>();
  // Otherwise the spare 300 - 110 = 190 would be shared out, and the last child would start at 50
  // + 95 = 145.
  group->SetChildForceExpandWidth(false);
  AddChild(parent, {0, 0}, {50, 50});
  SceneObject* ignored = AddChild(parent, {0, 0}, {70, 50});
  ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  SceneObject* hidden = AddChild(parent, {0, 0}, {80, 50});
  hidden->SetActive(false);
  SceneObject* last = AddChild(parent, {0, 0}, {60, 50});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->GetRectTransform());
  // Starts right after the first child's 50, so neither the 70 nor the 80 between them takes any
  // room; the preferred width is 50 + 60 for the same reason.
  EXPECT_EQ(PlacedIn(*parent, *last), (Placed{50, 0, 60, 50}));
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 110);
}

// A count of 0 means the case does not set a constraint count.
struct GridCase {
  std::string name;
  Vector2 parentSize;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  std::vector<Placed> expected;  // children 0..4
};

TEST_F(LayoutTest, GridPlacesCellsForATableOfCornersAxesAndConstraints) {
  using G = GridLayoutGroup;
  // Cells of 30 x 20 with spacing 5 repeat every 35 across and 25 down. Three columns need 3 * 30
  // + 2 * 5 = 100, which just fits the flexible case. Five cells in two columns make three rows, a
  // block of 65 x 70. Starting at the lower right puts the first cell at (35, 50), but the block
  // itself stays at the upper left, because only the alignment moves it. Centred, it begins at
  // (100 - 65) / 2 = 17.5 and (100 - 70) / 2 = 15.
  const std::vector<GridCase> cases = {
      {"flexible: three 30-wide cells fit in 100",
       {100, 100},
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::Flexible,
       0,
       TextAnchor::UpperLeft,
       {{0, 0, 30, 20}, {35, 0, 30, 20}, {70, 0, 30, 20}, {0, 25, 30, 20}, {35, 25, 30, 20}}},
      {"two fixed columns",
       {100, 100},
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       2,
       TextAnchor::UpperLeft,
       {{0, 0, 30, 20}, {35, 0, 30, 20}, {0, 25, 30, 20}, {35, 25, 30, 20}, {0, 50, 30, 20}}},
      {"two fixed rows, filled column by column",
       {200, 100},
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       G::Constraint::FixedRowCount,
       2,
       TextAnchor::UpperLeft,
       {{0, 0, 30, 20}, {0, 25, 30, 20}, {35, 0, 30, 20}, {35, 25, 30, 20}, {70, 0, 30, 20}}},
      {"from the lower right",
       {100, 100},
       G::Corner::LowerRight,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       2,
       TextAnchor::UpperLeft,
       {{35, 50, 30, 20}, {0, 50, 30, 20}, {35, 25, 30, 20}, {0, 25, 30, 20}, {35, 0, 30, 20}}},
      {"centred block",
       {100, 100},
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       G::Constraint::FixedColumnCount,
       2,
       TextAnchor::MiddleCenter,
       {{17.5f, 15, 30, 20},
        {52.5f, 15, 30, 20},
        {17.5f, 40, 30, 20},
        {52.5f, 40, 30, 20},
        {17.5f, 65, 30, 20}}},
  };
  for (const GridCase& c : cases) {
    SceneObject* parent = MakeParent(c.parentSize);
    auto* grid = parent->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 5});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    if (c.count > 0) grid->SetConstraintCount(c.count);
    grid->SetChildAlignment(c.alignment);
    // These children carry no LayoutElement: the cell size alone decides how big they become,
    // replacing their 10 x 10.
    for (int i = 0; i < 5; ++i)
      MakeRect(runtime_, "Cell" + std::to_string(i), parent, {0, 0, 10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->GetRectTransform());
    EXPECT_EQ(Children(*parent), c.expected) << c.name;
    DestroyImmediate(parent);
  }
}

TEST_F(LayoutTest, AContentSizeFitterGrowsAListWithItsGridInTheNextCanvasUpdate) {
  // No pass is forced in this test, so the queued marks are only served by the frames run below.
  // As a local it is destroyed before the fixture's runtime_.
  CanvasUpdateSystem updates(runtime_);
  // The starting height of 10 is below one cell, so the fitter has to change it.
  SceneObject* content = MakeParent({100, 10});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50, 40});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i)
    MakeRect(runtime_, "Cell", content, {0, 0, 10, 10});
  runtime_.RunFrames(1, 1.0f / 60.0f);
  // Three cells in two columns make two rows of 40.
  EXPECT_FLOAT_EQ(content->GetRectTransform()->GetRect().height, 80);

  // A cell added (no layout component on it) is noticed by the group within the frame.
  MakeRect(runtime_, "Cell", content, {0, 0, 10, 10});
  MakeRect(runtime_, "Cell", content, {0, 0, 10, 10});
  runtime_.RunFrames(2, 1.0f / 60.0f);
  // Five cells make three rows: 3 * 40 = 120.
  EXPECT_FLOAT_EQ(content->GetRectTransform()->GetRect().height, 120);
  // The objects stay children but drop out of the group's signature, which is what triggers the
  // new pass. Three active cells are left, so the height returns to 80.
  content->GetChild(4)->SetActive(false);
  content->GetChild(3)->SetActive(false);
  runtime_.RunFrames(2, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(content->GetRectTransform()->GetRect().height, 80);
}

// The text measures itself and the fitter copies that size to the rect, with no group involved.
// Sizes are compared with the text's own answers, not fixed numbers, because they depend on the
// font.
TEST_F(LayoutTest, AContentSizeFitterFollowsItsTextsPreferredSize) {
  CanvasUpdateSystem updates(runtime_);
  SceneObject* label = MakeRect(runtime_, "Label", &canvas_->GetSceneObject(), {0, 0, 10, 10});
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  text->SetText("Hi");
  auto* fitter = label->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // Without a font the measurements below would mean nothing, so the test stops here.
  ASSERT_NE(text->GetFont(), nullptr);
  runtime_.RunFrames(1, 1.0f / 60.0f);
  const Vector2 shortSize = label->GetRectTransform()->GetRect().Size();
  EXPECT_GT(shortSize.x, 10);
  EXPECT_FLOAT_EQ(shortSize.x, text->PreferredWidth());
  EXPECT_FLOAT_EQ(shortSize.y, text->PreferredHeight());

  // Nothing but this call asks for a new layout, so the text has to mark itself.
  text->SetText("Hi there, a longer line");
  runtime_.RunFrames(1, 1.0f / 60.0f);
  // From 2 characters to 23; the factor 3 is a loose bound that does not hang on exact glyph
  // widths.
  EXPECT_GT(label->GetRectTransform()->GetRect().width, shortSize.x * 3);
  EXPECT_FLOAT_EQ(label->GetRectTransform()->GetRect().width, text->PreferredWidth());
}

// The row is both a child of the column and a group of its own, so its height must be computed
// from the cell before the column can place it.
TEST_F(LayoutTest, NestedGroupsLayOutFromTheOutermostOne) {
  CanvasUpdateSystem updates(runtime_);
  SceneObject* column = MakeParent({200, 400});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  vertical->SetChildForceExpandHeight(false);
  SceneObject* row = MakeRect(runtime_, "Row", column, {0, 0, 10, 10});
  auto* horizontal = row->AddComponent<HorizontalLayoutGroup>();
  horizontal->SetChildForceExpandWidth(false);
  horizontal->SetChildForceExpandHeight(false);  // else the row would ask for the spare height
  SceneObject* cell = AddChild(row, {0, 0}, {30, 25});
  runtime_.RunFrames(1, 1.0f / 60.0f);
  // The width of 200 comes down from the column, which stretches its children across; the height
  // of 25 comes up from the cell.
  EXPECT_EQ(PlacedIn(*column, *row), (Placed{0, 0, 200, 25}));

  // A change deep inside reaches the outer group: the row grows with its cell.
  cell->GetComponent<LayoutElement>()->SetPreferredHeight(60);
  // The mark climbs from the cell through the row to the column, since each parent on the way has
  // a live group. A pass rooted at the row would leave its height at 25, because the column is
  // what sets it.
  runtime_.RunFrames(1, 1.0f / 60.0f);
  EXPECT_EQ(PlacedIn(*column, *row), (Placed{0, 0, 200, 60}));
}

}  // namespace
}  // namespace Engine
