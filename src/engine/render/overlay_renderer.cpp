/*
 * Sorts a copy of the overlay list for each draw; the list itself keeps the order of adding.
 */
#include "engine/render/overlay_renderer.h"

#include <algorithm>

namespace Engine {

void RenderQueue::Add(IOverlayRenderer& overlay) {
  // Adding an overlay again moves it to the end, so none draws twice.
  Remove(overlay);
  overlays_.push_back(&overlay);
}

void RenderQueue::Remove(IOverlayRenderer& overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &overlay), overlays_.end());
}

void RenderQueue::Draw(const OverlayContext& context) {
  // A copy: an overlay may add or remove overlays while drawing.
  std::vector<IOverlayRenderer*> ordered = overlays_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const IOverlayRenderer* a, const IOverlayRenderer* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  // An overlay removed during this loop is still called, so it must live until the loop ends.
  for (IOverlayRenderer* overlay : ordered)
    overlay->DrawOverlay(context);
}

}  // namespace Engine
