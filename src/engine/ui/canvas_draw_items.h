#pragma once
// The draw order of one sorting canvas (a root canvas or one that overrides sorting): every
// enabled graphic on an active object below it, depth first in sibling order, with what the
// hierarchy above each graphic says about drawing it. Nested canvases that do not override
// sorting are walked through (their graphics draw at their place); ones that do are left out,
// they draw on their own. Both the batches and the graphic raycaster use this order; a graphic's
// depth is its place in it (higher draws on top).

#include <vector>

#include "engine/math/math.h"

namespace Engine {

class Canvas;
class Graphic;
class Mask;
class Transform;

struct CanvasDrawItem {
  Graphic* graphic = nullptr;
  int depth = 0;
  // The undo draw after a stencil mask's children (same graphic, the mask's unmask stencil).
  const Mask* unmaskOf = nullptr;
  // Enabled stencil masks on the ancestors, below the sorting canvas.
  int stencilDepth = 0;
  // The intersection of the enclosing RectMask2Ds, in the sorting canvas's local space.
  bool clipped = false;
  Rect clipRect;
  // The product of the enclosing canvas groups' alphas (groups above the sorting canvas too).
  float groupAlpha = 1.0f;
};

void CollectCanvasDrawItems(const Canvas& sortingCanvas, std::vector<CanvasDrawItem>& items);

// Every transform below root (root included, inactive ones too) in walk order: what the batches
// compare frame to frame to notice a change of sibling order or parent that no component heard.
void CollectTransformSequence(const Transform& root, std::vector<const Transform*>& sequence);

}  // namespace Engine
