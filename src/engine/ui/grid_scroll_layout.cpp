/*
 * Computes sizes, positions and scroll offsets of a grid list from its fields alone, keeping no
 * state between calls. LineCount is the base: ContentSize, and through it ScrollRange, build on
 * it, and VisibleItems uses it to bound the lines it returns. VisibleItems turns an offset into
 * items, OffsetFor an item into an offset.
 */
#include "engine/ui/grid_scroll_layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

int GridScrollLayout::LineCount() const {
  if (count <= 0 || perLine <= 0) return 0;
  return (count + perLine - 1) / perLine;
}

Vector2 GridScrollLayout::ContentSize() const {
  const int lines = LineCount();
  // A list shorter than one line narrows the content: 2 items at 4 per line count as 2 cells
  // across.
  const int across = std::clamp(count, 0, perLine);
  auto extent = [](int cells, float cell, float gap) {
    return cells <= 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
  };
  const float width =
      static_cast<float>(padding.Horizontal()) +
      (vertical ? extent(across, cellSize.x, spacing.x) : extent(lines, cellSize.x, spacing.x));
  const float height =
      static_cast<float>(padding.Vertical()) +
      (vertical ? extent(lines, cellSize.y, spacing.y) : extent(across, cellSize.y, spacing.y));
  return {width, height};
}

Vector2 GridScrollLayout::CellTopLeft(int index) const {
  const int line = perLine > 0 ? index / perLine : 0;
  const int across = perLine > 0 ? index % perLine : 0;
  const int column = vertical ? across : line;
  const int row = vertical ? line : across;
  return {static_cast<float>(padding.left) + static_cast<float>(column) * (cellSize.x + spacing.x),
          -(static_cast<float>(padding.top) + static_cast<float>(row) * (cellSize.y + spacing.y))};
}

float GridScrollLayout::ScrollRange(float viewLength) const {
  const Vector2 size = ContentSize();
  return std::max(0.0f, (vertical ? size.y : size.x) - viewLength);
}

std::pair<int, int> GridScrollLayout::VisibleItems(float offset, float viewLength) const {
  const int lines = LineCount();
  const float stride = LineStride();
  if (lines == 0 || stride <= 0.0f || viewLength <= 0.0f) return {0, 0};
  // Line k covers [start + k * stride, start + k * stride + cell): it shows when it ends past the
  // view's start and begins before the view's end.
  const float start = PaddingStart();
  // Lines that only touch the view's edge are left out. With start 20, cell 100, stride 110,
  // offset 125 and view 110, firstLine is floor(0.05) + 1 = 1 and lastLine is ceil(1.95) - 1 = 1.
  const float firstLine = std::floor((offset - start - CellLength()) / stride) + 1.0f;
  const float lastLine = std::ceil((offset + viewLength - start) / stride) - 1.0f;
  // Clamped as floats, so a huge offset cannot overflow the cast. first may reach lines and last
  // may reach -1, which makes a view beyond either end come out empty.
  const int first = static_cast<int>(std::clamp(firstLine, 0.0f, static_cast<float>(lines)));
  const int last = static_cast<int>(std::clamp(lastLine, -1.0f, static_cast<float>(lines - 1)));
  if (last < first) return {0, 0};
  // The last line may be part full, so the end is cut to count: 10 items at 4 per line end at 10,
  // not 12.
  return {first * perLine, std::min(count, (last + 1) * perLine)};
}

float GridScrollLayout::OffsetFor(int index, float viewLength, float viewportOffset, float itemOffset) const {
  if (count <= 0) return 0.0f;
  const int line = std::clamp(index, 0, count - 1) / std::max(1, perLine);
  const float itemStart = PaddingStart() + static_cast<float>(line) * LineStride();
  const float wanted = itemStart + itemOffset * CellLength() - viewportOffset * viewLength;
  // Content shorter than the view has a range of 0, so the result is then 0 for every item.
  return std::clamp(wanted, 0.0f, ScrollRange(viewLength));
}

}  // namespace Engine
