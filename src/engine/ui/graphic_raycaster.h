#pragma once
// GraphicRaycaster: the event system's raycaster for one canvas (put it on the canvas's object).
// A graphic of that canvas is hit when
//   - it is enabled, on an active object, a raycast target and drawn (not wholly clipped away),
//   - the point lies inside its rect (edges included),
//   - its per-graphic filter agrees (Graphic::Raycast: masks, canvas groups, shapes).
// Hits come front first: canvases by their draw order (Priority), within a canvas by depth.
// Nested canvases need their own raycaster, as their graphics belong to them.

#include <vector>

#include "engine/events/raycaster.h"
#include "engine/object/component_registry.h"
#include "engine/ui/canvas_draw_items.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public Raycaster {
  ENGINE_COMPONENT(GraphicRaycaster)

 public:
  // Fields: "ignoreReversedGraphics".
  static void Describe(ComponentDescriptor<GraphicRaycaster>& d);

  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& other);

  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
  // Above every 3D raycaster (which use 0); higher for canvases drawn later, so the canvas on
  // top answers first.
  int Priority() const override;
  bool IsInterface() const override { return true; }

  // Graphics turned away from the camera (seen from behind) are skipped when true (default).
  bool ignoreReversedGraphics = true;

  Canvas* GetCanvas() const;

 private:
  std::vector<CanvasDrawItem> items_;
};

}  // namespace Engine
