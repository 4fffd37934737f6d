#include "engine/ui/grid_scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widget_components.h"
#include "engine/ui/widget_components_test_scene.h"

namespace Engine {
namespace {

// A list of 4 items to a line, seen three lines at a time: vertically a 200 x 300 view of
// 50 x 100 cells; horizontally the same turned on its side (300 x 200, 100 x 50 cells, 4 rows).
// A line is 100 long, so a view shows lines [offset / 100, (offset + 300) / 100).
class GridScrollViewTest : public ::testing::TestWithParam<GridScrollView::Direction> {
 protected:
  GridScrollViewTest() {
    const bool vertical = GetParam() == GridScrollView::Direction::Vertical;
    Image* view = scene_.AddImage("View", vertical ? Rect{100, 50, 200, 300} : Rect{50, 100, 300, 200});
    view->GetSceneObject().AddComponent<RectMask2D>();
    content_ = scene_.AddRect("Content", {0, 0, 10, 10}, &view->GetSceneObject());
    cellTemplate_ = &scene_.AddImage("Cell", vertical ? Rect{0, 0, 50, 100} : Rect{0, 0, 100, 50}, content_)
                         ->GetSceneObject();
    // A centred pivot: placing must allow for it.
    cellTemplate_->GetRectTransform()->SetPivot({0.5f, 0.5f});
    grid_ = view->GetSceneObject().AddComponent<GridScrollView>();
    grid_->SetCellTemplate(cellTemplate_);
    grid_->SetContent(content_);
    grid_->SetDirection(GetParam());
    grid_->SetConstraintCount(4);
    grid_->SetFill([this](GridCellHolder& cell) { fills_.push_back(cell.ItemIndex()); });
  }

  bool Vertical() const { return GetParam() == GridScrollView::Direction::Vertical; }
  static std::vector<int> Range(int first, int end) {
    std::vector<int> indices(static_cast<size_t>(std::max(0, end - first)));
    std::iota(indices.begin(), indices.end(), first);
    return indices;
  }
  // The items whose cells are active under the content, in order.
  std::vector<int> ActiveCellIndices() const {
    std::vector<int> indices;
    for (int i = 0; i < content_->ChildCount(); ++i) {
      SceneObject* child = content_->GetChild(i);
      if (!child->ActiveSelf()) continue;
      bool found = false;
      for (int index : grid_->ShownIndices()) {
        if (grid_->CellFor(index)->Root() == child) {
          indices.push_back(index);
          found = true;
        }
      }
      if (!found) indices.push_back(-1);
    }
    std::sort(indices.begin(), indices.end());
    return indices;
  }
  // The top-left corner of a cell within the content, from the content's top-left.
  Vector2 CellCorner(int index) const {
    RectTransform* rect = grid_->CellFor(index)->Root()->GetRectTransform();
    const Vector2 size = rect->GetRect().Size();
    return rect->AnchoredPosition() - Vector2(rect->Pivot().x * size.x, -(1.0f - rect->Pivot().y) * size.y);
  }
  // A cell step along the main axis in content coordinates.
  Vector2 Along(float units) const { return Vertical() ? Vector2(0, -units) : Vector2(units, 0); }
  Vector2 Across(float units) const { return Vertical() ? Vector2(units * 50, 0) : Vector2(0, -units * 50); }

  Testing::WidgetScene scene_;
  SceneObject* content_ = nullptr;
  SceneObject* cellTemplate_ = nullptr;
  GridScrollView* grid_ = nullptr;
  std::vector<int> fills_;
};

INSTANTIATE_TEST_SUITE_P(Directions, GridScrollViewTest,
                         ::testing::Values(GridScrollView::Direction::Vertical,
                                           GridScrollView::Direction::Horizontal),
                         [](const auto& param) {
                           return param.param == GridScrollView::Direction::Vertical ? "Vertical"
                                                                                     : "Horizontal";
                         });

TEST_P(GridScrollViewTest, ResetShowsTheFirstLinesInPlaceAndHidesTheTemplate) {
  grid_->Reset(10'000);
  EXPECT_EQ(grid_->ShownIndices(), Range(0, 12));
  EXPECT_EQ(ActiveCellIndices(), Range(0, 12));
  EXPECT_EQ(fills_, Range(0, 12));
  EXPECT_FALSE(cellTemplate_->ActiveSelf());
  EXPECT_EQ(CellCorner(0), Vector2(0, 0));
  EXPECT_EQ(CellCorner(6), Along(100) + Across(2));
  const Vector2 size = content_->GetRectTransform()->SizeDelta();
  EXPECT_EQ(Vertical() ? size : Vector2(size.y, size.x), Vector2(200, 2500 * 100));
  EXPECT_FLOAT_EQ(grid_->NormalizedPosition(), 1.0f);
  // The grid drives the scroll rect along its own axis only.
  ASSERT_NE(grid_->Scroller(), nullptr);
  EXPECT_EQ(grid_->Scroller()->Vertical(), Vertical());
  EXPECT_EQ(grid_->Scroller()->Horizontal(), !Vertical());
}

TEST_P(GridScrollViewTest, JumpsShowTheLinesAroundTheTarget) {
  grid_->Reset(10'000);
  struct Case {
    int index;
    float viewportOffset;
    float itemOffset;
    int first;
    int end;
    float normalized;
  } const cases[] = {
      {400, 0, 0, 400, 412, 1.0f - 10'000.0f / 249'700.0f},       // line 100 at the start
      {401, 0.5f, 0, 392, 408, 1.0f - 9'850.0f / 249'700.0f},     // its start at the middle: lines 98..101
      {401, 0.5f, 0.5f, 396, 408, 1.0f - 9'900.0f / 249'700.0f},  // its middle there: lines 99..101
      {9'999, 0, 0, 9'988, 10'000, 0.0f},                         // the end: the last three lines
      {20'000, 0.5f, 0, 9'988, 10'000, 0.0f},                     // past the end, clamped
      {-5, 0, 0, 0, 12, 1.0f},                                    // before the start, clamped
  };
  for (const Case& c : cases) {
    grid_->JumpTo(c.index, c.viewportOffset, c.itemOffset);
    scene_.Frames(1);
    EXPECT_EQ(grid_->ShownIndices(), Range(c.first, c.end)) << c.index << " " << c.viewportOffset;
    EXPECT_EQ(ActiveCellIndices(), Range(c.first, c.end)) << c.index << " " << c.viewportOffset;
    EXPECT_NEAR(grid_->NormalizedPosition(), c.normalized, 1e-5f) << c.index;
    EXPECT_EQ(CellCorner(c.first), Along(static_cast<float>(c.first / 4) * 100.0f)) << c.index;
  }
  // Every jump reused the cells the first view made, plus the one partial line more.
  EXPECT_LE(grid_->CellCount(), (3 + 2) * 4);
}

TEST_P(GridScrollViewTest, TenThousandItemsKeepAsFewCellsAsAHundredAndTwenty) {
  auto cellsAfterATour = [this](int count) {
    grid_->Reset(count);
    for (float position = 1.0f; position >= 0.0f; position -= 0.01f) {
      grid_->SetNormalizedPosition(position);
      scene_.Frames(1);
    }
    grid_->JumpTo(count - 1);
    grid_->JumpTo(0, 0.5f, 0.5f);
    return grid_->CellCount();
  };
  const int few = cellsAfterATour(120);
  EXPECT_LE(few, (3 + 2) * 4);
  EXPECT_EQ(cellsAfterATour(10'000), few);
  EXPECT_EQ(content_->ChildCount(), few + 1);  // and the template
}

TEST_P(GridScrollViewTest, ScrollingOneLineRefillsOnlyTheCellsThatChangedItem) {
  grid_->Reset(10'000);
  std::set<SceneObject*> roots;
  for (int index : grid_->ShownIndices())
    roots.insert(grid_->CellFor(index)->Root());
  for (int line = 1; line <= 2; ++line) {
    fills_.clear();
    grid_->JumpTo(line * 4);  // one line on: the top line leaves, the next comes in
    EXPECT_EQ(fills_, Range((line + 2) * 4, (line + 3) * 4)) << line;
    EXPECT_EQ(grid_->ShownIndices(), Range(line * 4, (line + 3) * 4)) << line;
  }
  // The cells of the lines that left took the lines that came: the same twelve objects.
  EXPECT_EQ(grid_->CellCount(), 12);
  std::set<SceneObject*> after;
  for (int index : grid_->ShownIndices())
    after.insert(grid_->CellFor(index)->Root());
  EXPECT_EQ(after, roots);
  for (int index : grid_->ShownIndices())
    EXPECT_EQ(grid_->CellFor(index)->ItemIndex(), index);

  fills_.clear();
  grid_->RefreshVisible();
  EXPECT_EQ(fills_, grid_->ShownIndices());
  fills_.clear();
  scene_.Frames(2);
  EXPECT_TRUE(fills_.empty());  // nothing moved, nothing filled
}

TEST_P(GridScrollViewTest, ResetToFewerItemsHidesTheCellsPastTheListAndKeepsTheEndInView) {
  struct Case {
    int count;
    std::vector<int> shown;
  } const cases[] = {
      {10, Range(0, 10)},   // shorter than the view: back at the start, the last line part full
      {30, Range(20, 30)},  // content 800: its end comes to the view's end, lines 5..7
      {0, {}},
      {13, Range(4, 13)},  // content 400: lines 1..3, the last with one item
  };
  for (const Case& c : cases) {
    grid_->Reset(10'000);
    grid_->JumpTo(5'000);
    fills_.clear();
    grid_->Reset(c.count);
    scene_.Frames(1);
    EXPECT_EQ(grid_->ShownIndices(), c.shown) << c.count;
    EXPECT_EQ(ActiveCellIndices(), c.shown) << c.count;
    EXPECT_EQ(fills_, c.shown) << c.count;  // the data changed: every shown cell is filled again
    EXPECT_EQ(grid_->CellFor(c.count), nullptr);
  }
  // Growing back took the hidden cells: never more than one view's worth was made.
  EXPECT_EQ(grid_->CellCount(), 12);
}

TEST_P(GridScrollViewTest, SmoothScrollReachesItsTargetAndIgnoresASecondUnlessOverridden) {
  grid_->Reset(10'000);
  std::vector<float> progress;
  ASSERT_TRUE(grid_->SmoothScrollTo(401, 0.3f, 0.5f, 0.0f, [&](float p) { progress.push_back(p); }));
  EXPECT_FALSE(grid_->SmoothScrollTo(8'000, 0.3f));
  bool moving = false;
  for (int guard = 0; guard < 600 && grid_->IsSmoothScrolling(); ++guard) {
    scene_.Frames(1);
    moving = moving || glm::length(grid_->Velocity()) > 0.0f;
  }
  EXPECT_FALSE(grid_->IsSmoothScrolling());
  EXPECT_TRUE(moving);
  EXPECT_FLOAT_EQ(grid_->ScrollOffset(), 9'850.0f);  // line 100's start at the view's middle
  EXPECT_EQ(grid_->ShownIndices(), Range(392, 408));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);
  EXPECT_EQ(grid_->Velocity(), Vector2(0.0f));

  // An override takes over from where the content is.
  ASSERT_TRUE(grid_->SmoothScrollTo(0, 1.0f, 0.0f));
  scene_.Frames(3);
  ASSERT_TRUE(grid_->SmoothScrollTo(9'999, 0.2f, 0.5f, 0.0f, {}, true));
  for (int guard = 0; guard < 600 && grid_->IsSmoothScrolling(); ++guard)
    scene_.Frames(1);
  EXPECT_FLOAT_EQ(grid_->NormalizedPosition(), 0.0f);
  EXPECT_EQ(grid_->ShownIndices(), Range(9'988, 10'000));

  // No duration: there at once.
  EXPECT_TRUE(grid_->SmoothScrollTo(0, 0.0f, 0.0f));
  EXPECT_FALSE(grid_->IsSmoothScrolling());
  EXPECT_EQ(grid_->ShownIndices(), Range(0, 12));
  grid_->Reset(0);
  EXPECT_FALSE(grid_->SmoothScrollTo(3, 0.2f));
}

TEST_P(GridScrollViewTest, SmoothScrollRunsWhileGameTimeIsStopped) {
  grid_->Reset(1'000);
  Time::SetTimeScale(0.0f);
  ASSERT_TRUE(grid_->SmoothScrollTo(40, 0.2f, 0.0f));
  for (int guard = 0; guard < 600 && grid_->IsSmoothScrolling(); ++guard)
    scene_.Frames(1);
  Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(grid_->ScrollOffset(), 1'000.0f);
}

TEST_P(GridScrollViewTest, ADragScrollsTheListAndTheCellsFollow) {
  grid_->Reset(10'000);
  grid_->Scroller()->SetInertia(false);
  scene_.Frames(1);
  // Drag from near the view's end towards its start by 150 units.
  const Vector2 from = Vertical() ? Vector2(200, 100) : Vector2(320, 200);
  const Vector2 to = Vertical() ? Vector2(200, 250) : Vector2(170, 200);
  scene_.Drag(from, to, 6);
  const float offset = grid_->ScrollOffset();
  EXPECT_GT(offset, 100.0f);
  const int firstLine = static_cast<int>(offset / 100.0f);
  const int endLine = static_cast<int>(std::ceil((offset + 300.0f) / 100.0f));
  EXPECT_EQ(grid_->ShownIndices(), Range(firstLine * 4, endLine * 4));
  EXPECT_LT(grid_->NormalizedPosition(), 1.0f);
}

TEST(GridScrollViewRegistryTest, TemplatesCanNameTheListAndItsFields) {
  RegisterUiWidgetComponents();
  const auto* descriptor = ComponentRegistry::Global().Find("GridScrollView");
  ASSERT_NE(descriptor, nullptr);
}

}  // namespace
}  // namespace Engine
