/*
 * Polls UI masking state once a frame into public fields.
 */
#include "ui/effects/mask_inspectors.h"

#include <cmath>

#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask_utilities.h"

namespace TavUI {

void DebugRectMask2D::Update() {
  // An assigned Mask wins; the object's own is looked up only while the handle is empty. Without
  // either, MaskRect keeps its last value.
  if (Mask.Get() == nullptr) Mask = Engine::Handle<Engine::RectMask2D>(GetComponent<Engine::RectMask2D>());
  if (const Engine::RectMask2D* mask = Mask.Get()) MaskRect = mask->CanvasRect();
}

void DebugStencilInfo::Update() {
  if (Engine::Graphic* graphic = GetComponent<Engine::Graphic>(); graphic != nullptr && graphic->Maskable()) {
    mat = graphic->MaterialForRendering();
    if (mat != nullptr) {
      matName = mat->name;
      // A property the material lacks reads as 0, the same as one set to 0.
      stencil = mat->GetFloat("_Stencil").value_or(0.0f);
      compF = mat->GetFloat("_StencilComp").value_or(0.0f);
      comp = static_cast<int>(std::trunc(compF));
      passF = mat->GetFloat("_StencilOp").value_or(0.0f);
      pass = static_cast<int>(std::trunc(passF));
      w = mat->GetFloat("_StencilWriteMask").value_or(0.0f);
      r = mat->GetFloat("_StencilReadMask").value_or(0.0f);
    }
    graphic->SetVerticesDirty();
    graphic->SetMaterialDirty();
  }
  // Runs even without a maskable graphic, so stencil_Calc stays current while the material fields
  // keep their last values.
  const Engine::Canvas* sorting = Engine::MaskUtilities::FindRootSortOverrideCanvas(GetTransform());
  stencil_Calc = Engine::MaskUtilities::GetStencilDepth(
      GetTransform(), sorting != nullptr ? &sorting->GetTransform() : nullptr);
}

}  // namespace TavUI
