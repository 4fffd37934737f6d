/*
 * Flattens the hierarchy below one sorting canvas into a list of draw items. The walk carries a
 * WalkState down by value, so what one branch gathers about stencil depth, clip rect and group
 * alpha doesn't leak to its siblings. Each enabled graphic is appended before its children, and a
 * masking graphic once more after them. The list is shared by the whole walk, and its size at the
 * moment of appending gives the depth.
 */
#include "engine/ui/canvas_draw_items.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"

namespace Engine {
namespace {

struct WalkState {
  int stencilDepth = 0;
  bool clipped = false;
  Rect clipRect;
  float groupAlpha = 1.0f;
};

// Disjoint rects give an empty rect, not an inverted one: x ranges 0..10 and 20..30 give xMin 20
// and xMax 10, which is raised to 20, so the width is 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  const float xMax = std::min(a.XMax(), b.XMax());
  const float yMax = std::min(a.YMax(), b.YMax());
  return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

class Walker {
 public:
  Walker(const Canvas& canvas, std::vector<CanvasDrawItem>& items) : canvas_(canvas), items_(items) {}

  void Visit(const Transform& transform, WalkState state, bool isStart) {
    const auto* object = dynamic_cast<const SceneObject*>(transform.Owner());
    // Returning here drops the whole subtree, whereas a disabled graphic further down only skips
    // its own item and its children are still walked.
    if (object == nullptr || !object->ActiveInHierarchy()) return;
    // The starting canvas may itself override sorting, so without isStart the walk would end at
    // once with no items.
    if (!isStart) {
      const Canvas* nested = object->GetComponent<Canvas>();
      if (nested != nullptr && nested->IsActiveAndEnabled() && nested->OverrideSorting()) return;
    }
    if (const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        group != nullptr && group->IsActiveAndEnabled()) {
      // Changes this object's own state, so the group fades its own graphic as well as its
      // children. With 0.5 from above and an alpha of 0.5 the result is 0.25, or 0.5 when the
      // group ignores its parents.
      state.groupAlpha = group->IgnoreParentGroups() ? group->Alpha() : state.groupAlpha * group->Alpha();
    }

    Graphic* graphic = object->GetComponent<Graphic>();
    const bool draws = graphic != nullptr && graphic->IsActiveAndEnabled();
    if (draws) Add(*graphic, nullptr, state);

    // Masks and clips go into the copy only: the object's own graphic is drawn with the state from
    // above it.
    WalkState childState = state;
    const Mask* mask = object->GetComponent<Mask>();
    const bool masking = mask != nullptr && mask->MaskEnabled();
    if (masking) ++childState.stencilDepth;
    if (const RectMask2D* clip = object->GetComponent<RectMask2D>();
        clip != nullptr && clip->IsActiveAndEnabled()) {
      const Rect rect = clip->CanvasRect(&canvas_);
      childState.clipRect = childState.clipped ? Intersect(childState.clipRect, rect) : rect;
      childState.clipped = true;
    }

    for (int i = 0; i < transform.ChildCount(); ++i)
      Visit(*transform.GetChild(i), childState, false);

    // Must follow the children, which need the mask's stencil while they draw. It uses the same
    // state as the mask's first draw, not the children's deeper one.
    if (masking && draws) Add(*graphic, mask, state);
  }

 private:
  void Add(Graphic& graphic, const Mask* unmaskOf, const WalkState& state) {
    CanvasDrawItem item;
    item.graphic = &graphic;
    item.depth = static_cast<int>(items_.size());
    item.unmaskOf = unmaskOf;
    item.stencilDepth = state.stencilDepth;
    item.clipped = state.clipped;
    item.clipRect = state.clipRect;
    item.groupAlpha = state.groupAlpha;
    items_.push_back(item);
  }

  const Canvas& canvas_;
  std::vector<CanvasDrawItem>& items_;
};

}  // namespace

// Stencil depth and clipping start from nothing, so masks above an overriding canvas don't reach
// into it; only group alpha is inherited.
void CollectCanvasDrawItems(const Canvas& sortingCanvas, std::vector<CanvasDrawItem>& items) {
  items.clear();
  WalkState start;
  if (const SceneObject* parent = sortingCanvas.GetSceneObject().Parent())
    start.groupAlpha = CanvasGroup::GroupAlpha(*parent);
  // Groups on the canvas's own object are applied by the walk itself; a group above one that
  // ignores its parents was already left out by GroupAlpha.
  Walker(sortingCanvas, items).Visit(sortingCanvas.GetTransform(), start, true);
}

// Appends without clearing, since it recurses into the same vector; callers clear it first.
void CollectTransformSequence(const Transform& root, std::vector<const Transform*>& sequence) {
  sequence.push_back(&root);
  for (int i = 0; i < root.ChildCount(); ++i)
    CollectTransformSequence(*root.GetChild(i), sequence);
}

}  // namespace Engine
