/*
 * Sizes and places children as equal cells in rows or columns. The two Calculate methods report
 * the size the grid asks for, and the two SetLayout methods then apply it through
 * SetCellsAlongAxis. The horizontal pass only sets cell sizes; the vertical pass places the cells
 * on both axes, since the number of rows and columns depends on the final width as well as the
 * height. A flexible grid reads the rect's current size, so the vertical steps must follow once
 * the width is settled.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log.h"

namespace Engine {

// Values set through Property pass through the setter, so a constraintCount from a template gets
// the same lower limit as one set in code. Those set through Field are written straight to the
// member.
void GridLayoutGroup::Describe(ComponentDescriptor<GridLayoutGroup>& d) {
  d.Inherit<LayoutGroup>()
      .Property("cellSize", &GridLayoutGroup::SetCellSize)
      .Property("spacing", &GridLayoutGroup::SetSpacing)
      .Field("startCorner", &GridLayoutGroup::startCorner_,
             {{"UpperLeft", Corner::UpperLeft},
              {"UpperRight", Corner::UpperRight},
              {"LowerLeft", Corner::LowerLeft},
              {"LowerRight", Corner::LowerRight}})
      .Field("startAxis", &GridLayoutGroup::startAxis_,
             {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}})
      .Field("constraint", &GridLayoutGroup::constraint_,
             {{"Flexible", Constraint::Flexible},
              {"FixedColumnCount", Constraint::FixedColumnCount},
              {"FixedRowCount", Constraint::FixedRowCount}})
      .Property("constraintCount", &GridLayoutGroup::SetConstraintCount);
}

namespace {

// Rounds up, so a part-full line counts as a line: 7 cells at 3 per line need 3 lines.
int CeilDiv(int count, int per) {
  return per <= 0 ? 0 : (count + per - 1) / per;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
  if (count < 1) {
    Log::Error("[UI] Grid '{}': constraint count {} is below 1; 1 is used", Name(), count);
    count = 1;
  }
  SetProperty(constraintCount_, count);
}

int GridLayoutGroup::CellsThatFit(int axis) const {
  const float step = cellSize_[axis] + spacing_[axis];
  if (step <= 0.0f) return INT_MAX;
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  // One spacing is added to the room to make up for the last cell's missing one. With cells of
  // 100, spacing 10 and no padding, a width of 320 gives 330 / 110 = 3 columns, and 319 gives 2.
  const float size = OwnRect().GetRect().Size()[axis];
  // The last cell needs no spacing after it; the small slack absorbs float noise at exact fits.
  return std::max(1, static_cast<int>(std::floor((size - padding + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // A flexible grid can shrink to one column and prefers about as many columns as rows: 10
    // children give ceil(3.16) = 4. With no children the square root is 0, and the max below keeps
    // the preferred width from falling under the minimum.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const auto padding = static_cast<float>(Padding().Horizontal());
  auto width = [&](int columns) {
    // Each column brings its spacing and the last one is taken off again: 3 columns of 100 with
    // spacing 10 make 330 - 10 = 320, plus padding.
    return padding + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(std::max(minColumns, preferredColumns)), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int minRows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The row count follows from the present width: 10 children at 3 columns need 4 rows. Minimum
    // and preferred height are the same, as the grid cannot trade height for width at this point.
    minRows = CeilDiv(count, CellsThatFit(0));
  }
  const float height = static_cast<float>(Padding().Vertical()) +
                       (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
  SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const std::vector<RectTransform*>& children = RectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first, so that the vertical pass places cells of their final size.
    for (RectTransform* child : children) {
      // Both anchors sit on the parent's top-left corner, so the size delta is the cell's whole
      // size and does not stretch with the parent.
      child->SetAnchorMin({0.0f, 1.0f});
      child->SetAnchorMax({0.0f, 1.0f});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  // With no children the upper bounds of the clamps below would be 0, under their lower bound of
  // 1, which std::clamp does not allow.
  if (count == 0) return;

  int columns = 1;
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
    rows = std::max(1, CeilDiv(count, columns));
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    columns = std::max(1, CeilDiv(count, rows));
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }

  // Relies on the numbering of Corner: odd values are the right corners, values from 2 up the
  // lower ones. LowerLeft = 2 gives (0, 1), LowerRight = 3 gives (1, 1).
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis = 0;
  int usedColumns = 0;
  int usedRows = 0;
  if (startAxis_ == Axis::Horizontal) {
    cellsPerMainAxis = columns;
    // The used counts cover only cells that are filled, so alignment works on the visible block: 2
    // children in a 3 column grid use 2 columns and are centred as 2. cellsPerMainAxis stays
    // unclamped, as it decides where a line wraps.
    usedColumns = std::clamp(columns, 1, count);
    usedRows = std::clamp(rows, 1, CeilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = rows;
    usedRows = std::clamp(rows, 1, count);
    usedColumns = std::clamp(columns, 1, CeilDiv(count, cellsPerMainAxis));
  }

  const Vector2 required{
      static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
      static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    // With 3 cells per row, child 5 lands at x = 2, y = 1; filling by columns of 3 swaps the two.
    int x = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int y = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    // Mirrors inside the used block, so filling from the right with 3 used columns puts the first
    // child at column 2.
    if (cornerX == 1) x = usedColumns - 1 - x;
    if (cornerY == 1) y = usedRows - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                      cellSize_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                      cellSize_.y);
  }
}

}  // namespace Engine
