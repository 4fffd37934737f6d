#pragma once
// VerticalLayoutGroup: lays its children out in one column, top to bottom (see
// layout_axis_group.h for the sizing rules and fields).

#include "engine/ui/layout_axis_group.h"

namespace Engine {

class VerticalLayoutGroup : public LayoutAxisGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)

 public:
  static void Describe(ComponentDescriptor<VerticalLayoutGroup>& d) { d.Inherit<LayoutAxisGroup>(); }

  VerticalLayoutGroup() = default;
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace Engine
