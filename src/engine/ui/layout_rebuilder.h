#pragma once
// LayoutRebuilder: runs the layout of one subtree, through the canvas update's layout queue or
// on demand.
//
// A change that can move things (a layout setting, a child switched on or off, a text's new
// size, a rect resized) marks its rect. The mark climbs to the topmost of the unbroken chain of
// layout groups above it (a group's size can depend on its children's) and queues that root
// once; the canvas update then, in its Layout phase:
//   1. asks every ILayoutElement of the subtree for its widths, children first,
//   2. lets every ILayoutController set widths and x, parents first (self controllers of an
//      object before its groups),
//   3. and 4. the same for heights and y.
// The canvas update runs after every Update and before routines and LateUpdate, so those read
// laid-out positions. Marks made while the layout queue runs are dropped: a controller resizing
// a rect it lays out would otherwise queue itself for ever.

#include "engine/object/rect_transform.h"

namespace Engine {

namespace LayoutRebuilder {

// Queues the layout root of rect (see above); nothing when no layout component is involved.
void MarkLayoutForRebuild(RectTransform& rect);
// Lays out rect's subtree now, as the queue would with rect as the root.
void ForceRebuildLayoutImmediate(RectTransform& rect);

}  // namespace LayoutRebuilder

}  // namespace Engine
