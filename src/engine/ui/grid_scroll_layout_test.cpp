#include "engine/ui/grid_scroll_layout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// 4 columns of 50 x 100 cells, 10 apart down and 5 across, inside a padding of 7 (left),
// 3 (right), 20 (top) and 30 (bottom): line k starts at 20 + 110 k.
GridScrollLayout Vertical(int count) {
  GridScrollLayout layout;
  layout.vertical = true;
  layout.perLine = 4;
  layout.count = count;
  layout.cellSize = {50, 100};
  layout.spacing = {5, 10};
  layout.padding = RectOffset{7, 3, 20, 30};
  return layout;
}

// The same grid turned on its side: 4 rows, lines run right.
GridScrollLayout Horizontal(int count) {
  GridScrollLayout layout;
  layout.vertical = false;
  layout.perLine = 4;
  layout.count = count;
  layout.cellSize = {100, 50};
  layout.spacing = {10, 5};
  layout.padding = RectOffset{20, 30, 7, 3};
  return layout;
}

TEST(GridScrollLayoutTest, ContentSizeAndCellPlacesFollowTheGrid) {
  const GridScrollLayout vertical = Vertical(10);  // 3 lines, the last with 2 items
  EXPECT_EQ(vertical.LineCount(), 3);
  EXPECT_EQ(vertical.ContentSize(), Vector2(7 + 4 * 50 + 3 * 5 + 3, 20 + 3 * 100 + 2 * 10 + 30));
  EXPECT_EQ(vertical.CellTopLeft(0), Vector2(7, -20));
  EXPECT_EQ(vertical.CellTopLeft(6), Vector2(7 + 2 * 55, -(20 + 110)));

  const GridScrollLayout horizontal = Horizontal(10);
  EXPECT_EQ(horizontal.ContentSize(), Vector2(20 + 3 * 100 + 2 * 10 + 30, 7 + 4 * 50 + 3 * 5 + 3));
  EXPECT_EQ(horizontal.CellTopLeft(6), Vector2(20 + 110, -(7 + 2 * 55)));

  // Fewer items than a line: the content is as wide as they are.
  EXPECT_EQ(Vertical(2).ContentSize().x, 7 + 2 * 50 + 5 + 3);
  EXPECT_EQ(Vertical(0).ContentSize(), Vector2(10, 50));
  EXPECT_EQ(Vertical(0).LineCount(), 0);
}

TEST(GridScrollLayoutTest, VisibleItemsAreTheLinesThatOverlapTheView) {
  struct Case {
    int count;
    float offset;
    float view;
    int first;
    int end;
  } const cases[] = {
      {100, 0, 300, 0, 12},    // lines 0..2: line 2 spans 240..340
      {100, 0, 240, 0, 8},     // line 2 begins at the view's end: not seen
      {100, 120, 100, 4, 8},   // only line 1 (130..230): offset 120..220 sees it and no other
      {100, 125, 110, 4, 8},   // 125..235 ends before line 2 starts at 240
      {100, 125, 120, 4, 12},  // 125..245 reaches into line 2
      {100, -50, 300, 0, 12},  // pulled past the start: the first lines stay
      {10, 0, 1000, 0, 10},    // a short list: its last line is part full
      {10, 5000, 300, 0, 0},   // far past the end: nothing
      {0, 0, 300, 0, 0},       // empty
      {100, 0, 0, 0, 0},       // no view
  };
  for (const Case& c : cases) {
    for (const GridScrollLayout& layout : {Vertical(c.count), Horizontal(c.count)}) {
      const auto [first, end] = layout.VisibleItems(c.offset, c.view);
      EXPECT_EQ(first, c.first) << c.count << " at " << c.offset << " vertical " << layout.vertical;
      EXPECT_EQ(end, c.end) << c.count << " at " << c.offset << " vertical " << layout.vertical;
    }
  }
}

TEST(GridScrollLayoutTest, OffsetForPlacesAnItemPointAtAViewPointWithinTheEnds) {
  // 100 items: 25 lines, content length 20 + 25 * 100 + 24 * 10 + 30 = 2790; view 300, so the
  // range is 2490.
  struct Case {
    int index;
    float viewportOffset;
    float itemOffset;
    float offset;
  } cases[] = {
      {0, 0, 0, 20},                     // the first item at the top, its padding above
      {8, 0, 0, 20 + 2 * 110},           // line 2 at the top
      {9, 0.5f, 0, 20 + 2 * 110 - 150},  // its start at the middle
      {8, 0.5f, 0.5f, 20 + 2 * 110 + 50 - 150},
      {8, 1, 1, 20 + 2 * 110 + 100 - 300},  // its end at the bottom
      {99, 0, 0, 2490},                     // the last line cannot reach the top: the end
      {5000, 0, 0, 2490},                   // an index past the list is its last item
      {-3, 0.5f, 0, 0},                     // and one before it the first
  };
  for (const Case& c : cases) {
    for (const GridScrollLayout& layout : {Vertical(100), Horizontal(100)}) {
      EXPECT_FLOAT_EQ(layout.OffsetFor(c.index, 300, c.viewportOffset, c.itemOffset), c.offset)
          << c.index << " " << c.viewportOffset << " " << c.itemOffset << " vertical " << layout.vertical;
    }
  }
  EXPECT_FLOAT_EQ(Vertical(0).OffsetFor(3, 300, 0.5f, 0), 0);
  EXPECT_FLOAT_EQ(Vertical(100).ScrollRange(5000), 0);
}

}  // namespace
}  // namespace Engine
