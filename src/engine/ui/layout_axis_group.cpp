/*
 * Lays children out in one row or column in two steps per axis. CalculateAlongAxis totals the
 * children's min, preferred and flexible sizes and stores them through SetLayoutInputForAxis;
 * SetChildrenAlongAxis then divides the actual rect using those totals. The totals for an axis
 * must therefore be current before its children are placed. Both steps read child sizes and scales
 * through the same two helpers, which keeps the totals in agreement with the placement.
 */
#include "engine/ui/layout_axis_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"

namespace Engine {

void LayoutAxisGroup::Describe(ComponentDescriptor<LayoutAxisGroup>& d) {
  d.Inherit<LayoutGroup>()
      .Property("spacing", &LayoutAxisGroup::SetSpacing)
      .Property("childForceExpandWidth", &LayoutAxisGroup::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &LayoutAxisGroup::SetChildForceExpandHeight)
      .Property("childControlWidth", &LayoutAxisGroup::SetChildControlWidth)
      .Property("childControlHeight", &LayoutAxisGroup::SetChildControlHeight)
      .Property("childScaleWidth", &LayoutAxisGroup::SetChildScaleWidth)
      .Property("childScaleHeight", &LayoutAxisGroup::SetChildScaleHeight)
      .Property("reverseArrangement", &LayoutAxisGroup::SetReverseArrangement);
}

// With scaling on, a child 100 wide at scale 0.5 takes up 50 in the row; otherwise the factor is 1
// and its scale is ignored.
float LayoutAxisGroup::ScaleOf(const RectTransform& child, int axis) const {
  const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
  return useScale ? child.LocalScale()[axis] : 1.0f;
}

// A child whose size is not controlled gets equal min and preferred sizes, so it has no range to
// grow in. Forced expansion only raises the flexible size to 1, so a child that already asks for 3
// keeps its larger share. The sizes returned are unscaled; callers apply ScaleOf.
LayoutAxisGroup::ChildSizes LayoutAxisGroup::GetChildSizes(const RectTransform& child, int axis,
                                                           bool controlSize, bool forceExpand) const {
  ChildSizes sizes;
  if (controlSize) {
    sizes.min = LayoutUtility::GetMinSize(child, axis);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    sizes.min = child.SizeDelta()[axis];
    sizes.preferred = sizes.min;
  }
  if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// With padding 10 + 10, spacing 5 and preferred sizes 50 and 30, the total along the row is 20 +
// 55 + 35 - 5 = 105; across it, 50 + 20 = 70.
void LayoutAxisGroup::CalculateAlongAxis(int axis, bool isVertical) {
  const RectOffset& padding = Padding();
  const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;

  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // Across a row the largest child counts; along it they add up.
  const bool acrossTheRow = isVertical != (axis == 1);
  for (const RectTransform* child : RectChildren()) {
    ChildSizes sizes = GetChildSizes(*child, axis, controlSize, forceExpand);
    const float scale = ScaleOf(*child, axis);
    sizes.min *= scale;
    sizes.preferred *= scale;
    sizes.flexible *= scale;
    if (acrossTheRow) {
      totalMin = std::max(sizes.min + combinedPadding, totalMin);
      totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(sizes.flexible, totalFlexible);
    } else {
      totalMin += sizes.min + spacing_;
      totalPreferred += sizes.preferred + spacing_;
      totalFlexible += sizes.flexible;
    }
  }
  // The loop added a spacing after each child, one more than there are gaps. Without children
  // nothing was added, and subtracting would take the total below the padding.
  if (!acrossTheRow && !RectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeps the span from min to preferred from going negative, as the placement divides by it.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LayoutAxisGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = OwnRect().GetRect().Size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignment = AlignmentOnAxis(axis);
  const RectOffset& padding = Padding();
  const std::vector<RectTransform*>& children = RectChildren();
  const auto count = static_cast<int>(children.size());
  // Only the visiting order is reversed; the child list itself stays as it is. With three
  // children, i = 0 gives index 2.
  auto childAt = [&](int i) -> RectTransform& { return *children[reverseArrangement_ ? count - 1 - i : i]; };

  const bool acrossTheRow = isVertical != (axis == 1);
  if (acrossTheRow) {
    const float innerSize = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (int i = 0; i < count; ++i) {
      RectTransform& child = childAt(i);
      const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
      const float scale = ScaleOf(child, axis);
      // The inner max keeps the upper bound from falling below the lower one, which std::clamp
      // requires. For min 20, preferred 50 and an inner size of 80 the result is 50, or 80 if
      // flexible; an inner size of 10 still gives 20, so the child overflows.
      const float required = std::clamp(innerSize, sizes.min,
                                        std::max(sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred));
      const float start = StartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // A child 30 wide in a flexible cell of 80 moves by 25 at alignment 0.5, while its own
        // size is left alone.
        const float offsetInCell = (required - child.SizeDelta()[axis]) * alignment;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - TotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (TotalFlexibleSize(axis) == 0.0f) {
      const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
      // StartOffset takes the content size without padding, as in the branch above.
      pos = StartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
    } else if (TotalFlexibleSize(axis) > 0.0f) {
      // This is the room per flexible unit: a surplus of 95 over flexible sizes 1 and 3 gives
      // 23.75, so the children gain 23.75 and 71.25.
      flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
  }
  // Between the min and the preferred sizes every child grows by the same fraction.
  float minToPreferred = 0.0f;
  // Equal totals would divide by zero. For min 60, preferred 100 and a rect of 90 the fraction is
  // 0.75, so a child of min 20 and preferred 40 gets 35. Below the min total it is 0 and the row
  // overflows.
  if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
    minToPreferred =
        Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
  }
  for (int i = 0; i < count; ++i) {
    RectTransform& child = childAt(i);
    const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
    const float scale = ScaleOf(child, axis);
    float childSize = Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred);
    childSize += sizes.flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - child.SizeDelta()[axis]) * alignment;
      SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the slot, not by the child's own size, so an uncontrolled child smaller than its
    // slot still leaves the next one in the right place.
    pos += childSize * scale + spacing_;
  }
}

}  // namespace Engine
