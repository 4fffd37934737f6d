/*
 * Awake records the original orders once, and LateUpdate computes new ones from those records and
 * the parent canvas. Since it never builds on orders it wrote itself, repeated updates do not add
 * up.
 */
#include "ui/helpers/ui_effect_order.h"

#include <cstddef>

#include "engine/log.h"
#include "engine/object/scene_object.h"

namespace TavUI {

void UIEffectOrder::Awake() {
  for (Engine::MeshRenderer* renderer :
       GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true)) {
    // Both lists grow together: index i in one belongs to index i in the other.
    renderers.emplace_back(renderer);
    originSortOrder.push_back(renderer->sortingOrder);
  }
  if (Engine::Canvas* own = GetSceneObject().GetComponent<Engine::Canvas>()) {
    selfCanvas = Engine::Handle<Engine::Canvas>(own);
    selfCanvasOriginOrder = own->SortingOrder();
  }
}

void UIEffectOrder::LateUpdate() {
  Engine::Canvas* found = nullptr;
  // Starts at the parent, so the effect's own canvas is never taken as its reference.
  for (Engine::SceneObject* up = GetSceneObject().Parent(); up != nullptr && found == nullptr;
       up = up->Parent())
    found = up->GetComponent<Engine::Canvas>();
  if (found == nullptr) {
    Engine::Log::Error("canvas not found in parent");
    return;
  }
  canvas = Engine::Handle<Engine::Canvas>(found);
  const int base = found->SortingOrder() + addSortingOrder;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Engine::MeshRenderer* renderer = renderers[i].Get();
    // A renderer destroyed since Awake is skipped but keeps its slot, so the indices stay matched.
    if (renderer == nullptr) continue;
    renderer->SetSortingLayerName(found->SortingLayerName());
    renderer->sortingOrder = base + originSortOrder[i];
  }
  if (Engine::Canvas* own = selfCanvas.Get()) {
    own->SetSortingLayerName(found->SortingLayerName());
    own->SetSortingOrder(base + selfCanvasOriginOrder);
  }
  // Reached only after a canvas was found, so a failed search keeps the component trying.
  if (once) SetEnabled(false);
}

}  // namespace TavUI
