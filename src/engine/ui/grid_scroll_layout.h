#pragma once
// The arithmetic of a recycling grid list, apart from any scene object: where item i sits in the
// content, how long the content is, which items a view at a scroll offset sees, and the offset
// that puts an item at a chosen place in the view.
//
// The list runs along its main axis (down for Vertical, right for Horizontal) in lines of
// perLine items (columns of a vertical list, rows of a horizontal one). Item i is in line
// i / perLine, at place i % perLine across it. Offsets are measured along the main axis from the
// content's start (its top or left edge), so 0 shows the first line.

#include <utility>

#include "engine/math/math.h"
#include "engine/ui/layout_group.h"

namespace Engine {

struct GridScrollLayout {
  bool vertical = true;
  int perLine = 1;
  int count = 0;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  RectOffset padding;

  int LineCount() const;
  // The cell's length along the main axis and the step from one line to the next.
  float CellLength() const { return vertical ? cellSize.y : cellSize.x; }
  float LineStride() const { return CellLength() + (vertical ? spacing.y : spacing.x); }
  float PaddingStart() const { return static_cast<float>(vertical ? padding.top : padding.left); }
  // The content's width and height: the padding around every line, no spacing after the last.
  Vector2 ContentSize() const;
  // The top-left corner of item index's cell, from the content's top-left corner (y grows up, so
  // cells below have negative y).
  Vector2 CellTopLeft(int index) const;
  // How far the content can scroll under a view of viewLength along the main axis; never negative.
  float ScrollRange(float viewLength) const;
  // [first, end) of the items in every line that overlaps the view; first == end when none.
  std::pair<int, int> VisibleItems(float offset, float viewLength) const;
  // The offset that puts the point itemOffset along item index's cell (0 its start, 1 its end) at
  // viewportOffset along the view (0 its start, 1 its end), kept inside the scroll range. The
  // index is clamped into the list.
  float OffsetFor(int index, float viewLength, float viewportOffset, float itemOffset) const;
};

}  // namespace Engine
