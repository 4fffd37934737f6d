#pragma once
// HorizontalLayoutGroup: lays its children out in one row, left to right (see
// layout_axis_group.h for the sizing rules and fields).

#include "engine/ui/layout_axis_group.h"

namespace Engine {

class HorizontalLayoutGroup : public LayoutAxisGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)

 public:
  static void Describe(ComponentDescriptor<HorizontalLayoutGroup>& d) { d.Inherit<LayoutAxisGroup>(); }

  HorizontalLayoutGroup() = default;
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace Engine
