#pragma once
// GridLayoutGroup: lays its children out in a grid of equal cells of cellSize, spacing apart.
// Cells fill from startCorner along startAxis (a row at a time for Horizontal, a column at a time
// for Vertical); the block of used cells is placed by childAlignment inside the padding.
//
// How many columns: constraint FixedColumnCount gives constraintCount columns; FixedRowCount
// gives constraintCount rows; Flexible fits as many cells as the rect's width (for rows: height)
// holds. The group asks the layout system for the size of its grid (a content size fitter on the
// same object grows a scrolling list with its cells).
//
// Fields: those of LayoutGroup, "cellSize" (default 100 x 100), "spacing" (x, y), "startCorner"
// (UpperLeft, UpperRight, LowerLeft, LowerRight), "startAxis" (Horizontal, Vertical),
// "constraint" (Flexible, FixedColumnCount, FixedRowCount), "constraintCount" (at least 1).

#include "engine/ui/layout_group.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  static void Describe(ComponentDescriptor<GridLayoutGroup>& d);

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup&) = default;

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
  int ConstraintCount() const { return constraintCount_; }
  // Below 1 is logged and 1 used.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  // Cells that fit along the axis in the rect's current size (at least 1).
  int CellsThatFit(int axis) const;

  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace Engine
