/*
 * Turns the nesting of masks into stencil settings. GetStencilDepth counts the enabled masks above
 * a transform, stopping at the canvas that FindRootSortOverrideCanvas picks, and the three state
 * builders derive their bits from that number alone. WithStencil then puts a state on a copy of a
 * material. The write, unmask and masked states must agree on the bit layout, so a change to one
 * needs the others checked.
 */
#include "engine/ui/mask_utilities.h"

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace Engine::MaskUtilities {
namespace {

const SceneObject* ObjectOf(const Transform& transform) {
  return dynamic_cast<const SceneObject*>(transform.Owner());
}

}  // namespace

Canvas* FindRootSortOverrideCanvas(const Transform& transform) {
  Canvas* found = nullptr;
  for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
    const SceneObject* object = ObjectOf(*t);
    if (object == nullptr) continue;
    Canvas* canvas = object->GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    // Each enabled canvas on the way up replaces the last, so without a sorting override the
    // topmost one remains.
    found = canvas;
    if (canvas->OverrideSorting()) break;
  }
  return found;
}

int GetStencilDepth(const Transform& transform, const Transform* stopAfter) {
  if (stopAfter == nullptr) {
    const Canvas* canvas = FindRootSortOverrideCanvas(transform);
    if (canvas == nullptr) return 0;
    stopAfter = &canvas->GetTransform();
  }
  int depth = 0;
  // Starts at the parent, so a mask does not count itself: its depth is the number of masks around
  // it.
  for (const Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) {
    if (const SceneObject* object = ObjectOf(*t)) {
      for (const Mask* mask : object->GetComponents<Mask>()) {
        if (mask->MaskEnabled()) ++depth;
      }
    }
    // Tested after the count, so masks on the stopping object itself are included.
    if (t == stopAfter) break;
  }
  return depth;
}

StencilState MaskWriteStencil(int depth, bool showMaskGraphic) {
  StencilState state;
  state.colorMask = showMaskGraphic ? ColorWriteMask::kAll : ColorWriteMask::kNone;
  state.pass = StencilOp::Replace;
  // The outermost mask has nothing to test against; it writes 1 through the full mask, which also
  // wipes any bits left there.
  if (depth <= 0) {
    state.reference = 1;
    state.compare = CompareFunction::Always;
    state.readMask = 255;
    state.writeMask = 255;
    return state;
  }
  // At depth 2 the bit is 4, the reference 7 and the read mask 3: the draw passes where both outer
  // bits are set and leaves 7.
  const int bit = 1 << depth;
  state.reference = bit | (bit - 1);
  state.compare = CompareFunction::Equal;
  state.readMask = bit - 1;
  state.writeMask = bit | (bit - 1);
  return state;
}

StencilState MaskUnmaskStencil(int depth, bool /*showMaskGraphic*/) {
  StencilState state;
  // The undo draw must not show: it only resets the stencil bits it set.
  state.colorMask = ColorWriteMask::kNone;
  if (depth <= 0) {
    state.reference = 1;
    state.compare = CompareFunction::Always;
    state.pass = StencilOp::Zero;
    state.readMask = 255;
    state.writeMask = 255;
    return state;
  }
  // At depth 2 this writes 3 through write mask 7 where the low two bits are set, so bit 4 goes
  // and the outer masks' bits stay.
  const int bit = 1 << depth;
  state.reference = bit - 1;
  state.compare = CompareFunction::Equal;
  state.pass = StencilOp::Replace;
  state.readMask = bit - 1;
  state.writeMask = bit | (bit - 1);
  return state;
}

StencilState MaskedStencil(int depth) {
  StencilState state;
  if (depth <= 0) return state;
  // Three masks give 7: all three low bits must be set, and the zero write mask keeps the graphic
  // from altering them.
  const int bits = (1 << depth) - 1;
  state.reference = bits;
  state.compare = CompareFunction::Equal;
  state.pass = StencilOp::Keep;
  state.readMask = bits;
  state.writeMask = 0;
  return state;
}

std::shared_ptr<UiMaterial> WithStencil(const std::shared_ptr<UiMaterial>& base,
                                        const StencilState& stencil) {
  auto copy = std::make_shared<UiMaterial>(base != nullptr ? *base : *DefaultUiMaterial());
  copy->stencil = stencil;
  copy->name += " (Stencil)";
  return copy;
}

}  // namespace Engine::MaskUtilities
