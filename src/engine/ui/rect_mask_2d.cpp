/*
 * Computes the mask's padded rect for two uses: as bounds in a canvas's space for clipping, and in
 * the rect's own space for pointer hits. Changes to the padding, the enabled state, the rect's
 * dimensions or the parent bump UiChanges.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask_utilities.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_changes.h"

namespace Engine {

void RectMask2D::Describe(ComponentDescriptor<RectMask2D>& d) {
  d.Property("padding", &RectMask2D::SetPadding);
}

void RectMask2D::SetPadding(Vector4 padding) {
  if (padding == padding_) return;
  padding_ = padding;
  UiChanges::Bump();
}

RectTransform* RectMask2D::GetRectTransform() const {
  return GetSceneObject().GetRectTransform();
}

Rect RectMask2D::CanvasRect(const Canvas* canvas) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return {};
  if (canvas == nullptr) canvas = MaskUtilities::FindRootSortOverrideCanvas(GetTransform());
  const Rect local = rect->GetRect();
  // Padding x, y, z, w moves the left, bottom, right and top edges inward: a 100 x 50 rect with
  // padding 10, 5, 10, 5 leaves 80 x 40. A negative value widens the area.
  const Rect padded = Rect::MinMaxRect(local.XMin() + padding_.x, local.YMin() + padding_.y,
                                       local.XMax() - padding_.z, local.YMax() - padding_.w);
  // Goes through world space into the canvas's local space; with no canvas found the result stays
  // in world space.
  const Matrix4 toCanvas = canvas != nullptr
                               ? canvas->GetTransform().WorldToLocalMatrix() * rect->LocalToWorldMatrix()
                               : rect->LocalToWorldMatrix();
  return RectTransformUtility::TransformRectBounds(toCanvas, padded);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = GetRectTransform();
  // A mask that is disabled or has no rect must not block hits, so it accepts every point.
  if (!IsActiveAndEnabled() || rect == nullptr) return true;
  Vector2 local{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local))
    return false;
  const Rect area = rect->GetRect();
  const Rect padded = Rect::MinMaxRect(area.XMin() + padding_.x, area.YMin() + padding_.y,
                                       area.XMax() - padding_.z, area.YMax() - padding_.w);
  // Tested in local space, so for a rotated mask hits follow the rotated rect, not the bounding
  // box that CanvasRect gives.
  return padded.Contains(local);
}

void RectMask2D::OnEnable() {
  UiChanges::Bump();
}

void RectMask2D::OnDisable() {
  UiChanges::Bump();
}

void RectMask2D::OnRectTransformDimensionsChange() {
  UiChanges::Bump();
}

void RectMask2D::OnTransformParentChanged() {
  UiChanges::Bump();
}

}  // namespace Engine
