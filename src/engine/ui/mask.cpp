/*
 * Makes a graphic write its shape into the stencil, supplies the material that undoes this, and
 * limits pointer hits to the object's rect. The nesting depth is not stored but counted from the
 * ancestors whenever a material is asked for. Changes to the mask's own settings run through
 * MaskChanged, which has the graphic fetch its material again.
 */
#include "engine/ui/mask.h"

#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask_utilities.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_changes.h"

namespace Engine {

void Mask::Describe(ComponentDescriptor<Mask>& d) {
  d.Property("showMaskGraphic", &Mask::SetShowMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool show) {
  if (show == showMaskGraphic_) return;
  showMaskGraphic_ = show;
  MaskChanged();
}

Graphic* Mask::GetGraphic() const {
  return GetComponent<Graphic>();
}

RectTransform* Mask::GetRectTransform() const {
  return GetSceneObject().GetRectTransform();
}

bool Mask::MaskEnabled() const {
  const Graphic* graphic = GetGraphic();
  return IsActiveAndEnabled() && graphic != nullptr && graphic->IsActiveAndEnabled();
}

std::shared_ptr<UiMaterial> Mask::GetModifiedMaterial(const std::shared_ptr<UiMaterial>& baseMaterial) {
  if (!MaskEnabled()) return baseMaterial;
  const int depth = MaskUtilities::GetStencilDepth(GetTransform());
  // Depth d uses stencil bit d, so depth 7 is the last that fits; a mask at depth 8 is the ninth
  // and keeps its plain material.
  if (depth >= MaskUtilities::kMaxStencilDepth) {
    Log::Warning("[UI] Mask on '{}': nested {} deep, more than the stencil's {} bits; it does not clip",
                 Name(), depth + 1, MaskUtilities::kMaxStencilDepth);
    return baseMaterial;
  }
  return MaskUtilities::WithStencil(baseMaterial, MaskUtilities::MaskWriteStencil(depth, showMaskGraphic_));
}

std::shared_ptr<UiMaterial> Mask::UnmaskMaterial(const std::shared_ptr<UiMaterial>& baseMaterial) const {
  const int depth = MaskUtilities::GetStencilDepth(GetTransform());
  // The same conditions as in GetModifiedMaterial, so a mask that wrote no bit also gets no undo
  // draw; null stands for that.
  if (!MaskEnabled() || depth >= MaskUtilities::kMaxStencilDepth) return nullptr;
  return MaskUtilities::WithStencil(baseMaterial, MaskUtilities::MaskUnmaskStencil(depth, showMaskGraphic_));
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rect = GetRectTransform();
  // A mask that does not clip must not block hits either, so it accepts every point.
  if (!MaskEnabled() || rect == nullptr) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

void Mask::OnEnable() {
  MaskChanged();
}

void Mask::OnDisable() {
  MaskChanged();
}

void Mask::MaskChanged() {
  // The graphic is optional; the change is announced through UiChanges with or without it.
  if (Graphic* graphic = GetGraphic()) graphic->SetMaterialDirty();
  UiChanges::Bump();
}

}  // namespace Engine
