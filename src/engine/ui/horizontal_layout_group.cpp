/*
 * Turns the four layout steps into calls to shared per-axis code, axis 0 horizontally and 1
 * vertically, after the base class's own horizontal pass.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace Engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
  CalculateAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, false);
}

}  // namespace Engine
