#pragma once
// LayoutGroup: the base of the components that place their rect's children (horizontal,
// vertical and grid layout groups). It gathers the children it lays out (active, with a
// RectTransform, not ignoring layout), answers the layout system with the sizes the arrangement
// needs, and gives derived groups the placing helpers.
//
// Children are placed from the parent's top-left corner: each placed child gets its anchors at
// (0, 1) and an anchoredPosition and sizeDelta that put it at the given inset. Groups lay out
// again when a setting changes, their rect is resized, a child's sizes change, or the set of
// active children changes (checked once a frame).
//
// Fields: "padding" (a Rect read as left, right, top, bottom), "childAlignment" (UpperLeft ...
// LowerRight).

#include <cstdint>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_generation_settings.h"

namespace Engine {

// Insets from a rect's edges, in canvas units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
  ENGINE_COMPONENT(LayoutGroup)

 public:
  static void Describe(ComponentDescriptor<LayoutGroup>& d);

  ~LayoutGroup() override = default;

  // --- Settings ---
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  // The form templates write: x, y, width, height read as left, right, top, bottom.
  void SetPaddingRect(Rect padding);
  // Where the children sit when they need less room than the rect has.
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  // --- ILayoutElement: what the arrangement needs ---
  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  // The children laid out, as of the last CalculateLayoutInputHorizontal.
  const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  RectTransform& OwnRect() const;

  float TotalMinSize(int axis) const { return totalMin_[axis]; }
  float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

  // 0 (left / top), 0.5 or 1 (right / bottom) along the axis, from childAlignment.
  float AlignmentOnAxis(int axis) const;
  // The inset of the first child when the children take requiredSpace along the axis.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places child at pos from the left (axis 0) or top (axis 1) edge, sized to size (scaled by
  // scaleFactor when the group counts child scale); the overload without size keeps the size.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                         float scaleFactor = 1.0f) const;
  void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;

  // Asks for a layout pass (a setting changed).
  void SetDirty();
  template <typename T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  // What identifies the set of children laid out; a change of it calls for a new layout.
  std::uint64_t ChildrenSignature() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_{0.0f};
  Vector2 totalPreferred_{0.0f};
  Vector2 totalFlexible_{0.0f};
  std::uint64_t childrenSignature_ = 0;
};

}  // namespace Engine
