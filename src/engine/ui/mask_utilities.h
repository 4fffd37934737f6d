#pragma once
// Stencil bookkeeping for nested stencil masks. The stencil buffer has 8 bits; a graphic inside n
// masks draws where the low n bits are all set. A mask at depth d (inside d other masks) sets bit d
// where the masks above it already passed, and clears it again after its children (the "unmask"
// draw), so siblings of the mask are not clipped by it. Depths past 7 cannot be represented:
// logged, and those masks do not clip.
//
// Counting stops at the sorting canvas (the nearest root canvas or canvas that overrides
// sorting): such a canvas draws on its own, in its own stencil pass.

#include <memory>

#include "engine/object/transform.h"
#include "engine/ui/ui_material.h"

namespace Engine {

class Canvas;

namespace MaskUtilities {

inline constexpr int kMaxStencilDepth = 8;

// The number of enabled stencil masks on the ancestors of transform (not on transform itself),
// up to and including stopAfter (null: the sorting canvas of the nearest canvas).
int GetStencilDepth(const Transform& transform, const Transform* stopAfter = nullptr);
// The nearest canvas above (or on) transform that overrides sorting, else the root canvas;
// null outside any canvas.
Canvas* FindRootSortOverrideCanvas(const Transform& transform);

// The stencil a mask at depth draws its own graphic with, and the one that undoes it.
StencilState MaskWriteStencil(int depth, bool showMaskGraphic);
StencilState MaskUnmaskStencil(int depth, bool showMaskGraphic);
// The stencil of a graphic inside depth masks (depth 0: none).
StencilState MaskedStencil(int depth);

// A copy of base drawn with the stencil, named after base (the original stays untouched; it
// is shared by other graphics).
std::shared_ptr<UiMaterial> WithStencil(const std::shared_ptr<UiMaterial>& base, const StencilState& stencil);

}  // namespace MaskUtilities
}  // namespace Engine
