#pragma once
// Mask: a stencil mask. Everything below the object draws only where the object's graphic drew
// (its shape, so a round image makes a round mask), and pointer hits below count only inside the
// object's rect. Needs a Graphic on the same object; without one it does nothing. Masks nest up
// to 8 deep (mask_utilities.h). With showMaskGraphic false the mask's own graphic shapes the
// mask but is not seen.

#include <memory>

#include "engine/object/component_registry.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/material_modifier.h"

namespace Engine {

class Graphic;
class RectTransform;

class Mask : public Behaviour, public IMaterialModifier, public ICanvasRaycastFilter {
  ENGINE_COMPONENT(Mask)

 public:
  // Fields: "showMaskGraphic".
  static void Describe(ComponentDescriptor<Mask>& d);

  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show);
  // Enabled, active and with a graphic on its object: only then does it clip.
  bool MaskEnabled() const;
  Graphic* GetGraphic() const;
  RectTransform* GetRectTransform() const;

  // The graphic's stencil-writing material (inside d other masks: see mask_utilities.h).
  std::shared_ptr<UiMaterial> GetModifiedMaterial(const std::shared_ptr<UiMaterial>& baseMaterial) override;
  // The material of the draw after the children that clears this mask's stencil bit again.
  std::shared_ptr<UiMaterial> UnmaskMaterial(const std::shared_ptr<UiMaterial>& baseMaterial) const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MaskChanged();

  bool showMaskGraphic_ = true;
};

}  // namespace Engine
