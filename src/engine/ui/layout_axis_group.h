#pragma once
// LayoutAxisGroup: the shared work of HorizontalLayoutGroup and VerticalLayoutGroup, which lay
// their children out in one row or one column.
//
// Along the row (the main axis) children follow each other, spacing apart. Each child's size is
// its min size, grown towards its preferred size as far as the rect allows, then grown further
// by its share of the flexible size when the rect has room left over; with no flexible child the
// row is placed by childAlignment. Across the row each child is as large as the rect (inside the
// padding) allows, between its min size and (unless flexible) its preferred size.
//
// childControlWidth / Height: the group sets the children's sizes on that axis from their layout
// sizes; otherwise a child keeps its size and only moves, and counts with its own size.
// childForceExpandWidth / Height: every child counts as flexible (at least 1) on that axis, so
// the children share out the spare room. childScaleWidth / Height: a child's local scale counts.
// reverseArrangement: the last child first.
//
// Fields: those of LayoutGroup, "spacing", "childForceExpandWidth", "childForceExpandHeight"
// (default true), "childControlWidth", "childControlHeight" (default true), "childScaleWidth",
// "childScaleHeight", "reverseArrangement".

#include "engine/ui/layout_group.h"

namespace Engine {

class LayoutAxisGroup : public LayoutGroup {
  ENGINE_COMPONENT(LayoutAxisGroup)

 public:
  static void Describe(ComponentDescriptor<LayoutAxisGroup>& d);

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { SetProperty(spacing_, spacing); }
  bool ChildForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool expand) { SetProperty(childForceExpandWidth_, expand); }
  bool ChildForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool expand) { SetProperty(childForceExpandHeight_, expand); }
  bool ChildControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool control) { SetProperty(childControlWidth_, control); }
  bool ChildControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool control) { SetProperty(childControlHeight_, control); }
  bool ChildScaleWidth() const { return childScaleWidth_; }
  void SetChildScaleWidth(bool scale) { SetProperty(childScaleWidth_, scale); }
  bool ChildScaleHeight() const { return childScaleHeight_; }
  void SetChildScaleHeight(bool scale) { SetProperty(childScaleHeight_, scale); }
  bool ReverseArrangement() const { return reverseArrangement_; }
  void SetReverseArrangement(bool reverse) { SetProperty(reverseArrangement_, reverse); }

 protected:
  LayoutAxisGroup() = default;
  LayoutAxisGroup(const LayoutAxisGroup&) = default;

  // Sums (along the row) or maxima (across it) of the children's sizes on one axis.
  void CalculateAlongAxis(int axis, bool isVertical);
  // Sizes and places the children on one axis.
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) const;
  float ScaleOf(const RectTransform& child, int axis) const;

  float spacing_ = 0.0f;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;
  bool childScaleWidth_ = false;
  bool childScaleHeight_ = false;
  bool reverseArrangement_ = false;
};

}  // namespace Engine
