/*
 * Finds the graphics of one canvas under a screen point. Raycast collects the draw items of the
 * canvas's sorting canvas, filters them down to the ones hit, sorts these by depth and appends
 * them to the caller's results. Without an event camera there is no view bounds check and
 * distances are 0. Priority ranks the raycaster by the same sorting canvas's layer and order.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {
namespace {

constexpr int kInterfacePriority = 1 << 28;

}  // namespace

void GraphicRaycaster::Describe(ComponentDescriptor<GraphicRaycaster>& d) {
  d.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

GraphicRaycaster::GraphicRaycaster(const GraphicRaycaster& other)
    : Raycaster(other), ignoreReversedGraphics(other.ignoreReversedGraphics) {}

Canvas* GraphicRaycaster::GetCanvas() const {
  return GetComponent<Canvas>();
}

int GraphicRaycaster::Priority() const {
  const Canvas* canvas = GetCanvas();
  if (canvas == nullptr) return kInterfacePriority;
  const Canvas* sorting = canvas->SortingCanvas();
  // Layer and order squeezed into the room above the 3D raycasters: layers in steps of 2^17,
  // orders clamped to +-2^16, which covers every order a screen uses.
  const int order = std::clamp(sorting->SortingOrder(), -(1 << 16), (1 << 16) - 1);
  // One layer step outweighs the whole order range: layer 1 with order -65536 adds 65536, layer 0
  // with order 65535 adds 65535. The sum stays above 0 at layer -500 and within int at layer 500.
  const int layer = std::clamp(sorting->SortingLayerValue(), -500, 500);
  return kInterfacePriority + layer * (1 << 17) + order;
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetCanvas();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
  const Camera* camera = canvas->EventCamera();
  if (camera != nullptr) {
    const Engine::PixelRect view = camera->PixelRectangle();
    if (screenPosition.x < view.x || screenPosition.y < view.y || screenPosition.x > view.XMax() ||
        screenPosition.y > view.YMax()) {
      return;
    }
  }

  CollectCanvasDrawItems(*canvas->SortingCanvas(), items_);
  struct Hit {
    const Graphic* graphic;
    int depth;
    Vector3 world;
  };
  std::vector<Hit> hits;
  for (const CanvasDrawItem& item : items_) {
    const Graphic* graphic = item.graphic;
    // The list belongs to the sorting canvas, which need not be this one, so graphics of other
    // canvases are dropped here.
    if (item.unmaskOf != nullptr || graphic->GetCanvas() != canvas || !graphic->RaycastTarget()) continue;
    const RectTransform& rect = graphic->GetRectTransform();
    if (item.clipped) {
      // Both rects are compared in the sorting canvas's space. Only graphics wholly outside the
      // clip are dropped; the point itself is not tested against clipRect.
      const Rect bounds = RectTransformUtility::TransformRectBounds(
          canvas->SortingCanvas()->GetTransform().WorldToLocalMatrix() * rect.LocalToWorldMatrix(),
          rect.GetRect());
      if (!bounds.Overlaps(item.clipRect)) continue;
    }
    if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPosition, camera)) continue;
    if (ignoreReversedGraphics) {
      const Vector3 facing = rect.Rotation() * kVector3Forward;
      const Vector3 view = camera != nullptr ? camera->GetTransform().Forward() : kVector3Forward;
      // Edge-on counts as reversed: a graphic turned 60 degrees gives 0.5 and stays, one turned 90
      // degrees or more is skipped.
      if (glm::dot(facing, view) <= 0.0f) continue;
    }
    if (!graphic->Raycast(screenPosition, camera)) continue;
    Vector3 world{0.0f};
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPosition, camera, world);
    hits.push_back({graphic, item.depth, world});
  }
  // Stable, so graphics of equal depth keep their order from items_.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

  for (const Hit& hit : hits) {
    RaycastResult result;
    result.object = hit.graphic->GetSceneObject().GetHandle();
    result.module = Handle<Raycaster>(this);
    result.distance = camera != nullptr ? Distance(camera->GetTransform().Position(), hit.world) : 0.0f;
    result.worldPosition = hit.world;
    result.worldNormal = hit.graphic->GetTransform().Rotation() * kVector3Back;
    result.screenPosition = screenPosition;
    result.sortingOrder = hit.depth;
    // The vector is not cleared, so index counts on from hits already in it.
    result.index = static_cast<int>(results.size());
    results.push_back(result);
  }
}

}  // namespace Engine
