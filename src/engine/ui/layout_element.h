#pragma once
// LayoutElement: overrides the sizes its object gives the layout system (a cell that must be
// 120 units tall whatever its text says), or takes the object out of its parent's layout group
// altogether (ignoreLayout: the group neither places it nor counts it).
//
// Sizes below 0 (the default -1) give no opinion, so the object's other elements (a text, an
// image) still answer. layoutPriority 1 beats those built-in answers (priority 0).
//
// Fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
// "flexibleWidth", "flexibleHeight", "layoutPriority".

#include "engine/object/component_registry.h"
#include "engine/ui/layout_interfaces.h"

namespace Engine {

class RectTransform;

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  ENGINE_COMPONENT(LayoutElement)

 public:
  static void Describe(ComponentDescriptor<LayoutElement>& d);

  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool IgnoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore);

  float MinWidth() const override { return minWidth_; }
  void SetMinWidth(float value);
  float MinHeight() const override { return minHeight_; }
  void SetMinHeight(float value);
  float PreferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float value);
  float PreferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float value);
  float FlexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float value);
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float value);
  int LayoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int priority);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  // The parent's group must lay out again; this object's own controllers too.
  void SetDirty();

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  int layoutPriority_ = 1;
};

}  // namespace Engine
