#pragma once
// ContentSizeFitter: sizes its own rect to what its content asks for: a label as wide as its
// text, a list's content as tall as its laid-out cells. Per axis: Unconstrained leaves the size
// alone; MinSize / PreferredSize set it to the object's min / preferred layout size (see
// LayoutUtility) with the current anchors, so the rect grows away from its pivot.
//
// It re-fits whenever the content's sizes change (a text's new string, a cell added) in the next
// canvas update, or at once through LayoutRebuilder::ForceRebuildLayoutImmediate.
//
// Fields: "horizontalFit", "verticalFit" (Unconstrained, MinSize, PreferredSize).

#include "engine/object/component_registry.h"
#include "engine/ui/layout_interfaces.h"

namespace Engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
  ENGINE_COMPONENT(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  static void Describe(ComponentDescriptor<ContentSizeFitter>& d);

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter&) = default;

  FitMode HorizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void FitAlongAxis(int axis);
  void SetDirty();

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine
