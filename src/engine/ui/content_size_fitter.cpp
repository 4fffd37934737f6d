/*
 * Resizes an object's own rect to its min or preferred layout size, separately for each axis.
 * Changes to the modes, the rect or the enabled state only mark the rect for a layout rebuild; the
 * resizing itself happens when the layout pass calls SetLayoutHorizontal and SetLayoutVertical,
 * which share FitAlongAxis.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/object/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace Engine {

void ContentSizeFitter::Describe(ComponentDescriptor<ContentSizeFitter>& d) {
  const std::initializer_list<std::pair<const char*, FitMode>> modes = {
      {"Unconstrained", FitMode::Unconstrained},
      {"MinSize", FitMode::MinSize},
      {"PreferredSize", FitMode::PreferredSize}};
  d.Field("horizontalFit", &ContentSizeFitter::horizontalFit_, modes)
      .Field("verticalFit", &ContentSizeFitter::verticalFit_, modes);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == horizontalFit_) return;
  horizontalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == verticalFit_) return;
  verticalFit_ = mode;
  SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
  FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
  FitAlongAxis(1);
}

void ContentSizeFitter::FitAlongAxis(int axis) {
  // Axis 0 is horizontal, anything else vertical.
  const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
  RectTransform* rect = GetSceneObject().GetRectTransform();
  // An object without a RectTransform has nothing to size, so the fitter does nothing there.
  if (mode == FitMode::Unconstrained || rect == nullptr) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::OnEnable() {
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  RectTransform* rect = GetSceneObject().GetRectTransform();
  // Marks the rect directly: SetDirty returns early for a component that isn't active and enabled,
  // which could swallow the rebuild that disabling needs.
  if (rect != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnRectTransformDimensionsChange() {
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
