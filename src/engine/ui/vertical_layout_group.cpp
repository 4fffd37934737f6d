/*
 * Feeds the shared axis code axis 0 in the horizontal passes and axis 1 in the vertical ones, with
 * the same true flag in each.
 */
#include "engine/ui/vertical_layout_group.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
  CalculateAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, true);
}

}  // namespace Engine
