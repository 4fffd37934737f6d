#pragma once
// UIEffectOrder: sorts a 3D or particle effect placed inside a UI canvas just above that canvas:
// every renderer below it, and its own canvas when it has one, get the nearest parent canvas's
// sorting layer and order + addSortingOrder + their own original order. With `once` it settles
// in its first late update that finds a canvas and switches itself off; until a canvas turns up
// it logs every frame, which shows a misplaced effect at once.

#include <vector>

#include "engine/mesh/mesh_renderer.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/canvas.h"

namespace TavUI {

class UIEffectOrder final : public Engine::Behaviour {
  ENGINE_COMPONENT(UIEffectOrder)

 public:
  static void Describe(Engine::ComponentDescriptor<UIEffectOrder>& d) {
    d.Field("addSortingOrder", &UIEffectOrder::addSortingOrder).Field("once", &UIEffectOrder::once);
  }

  int addSortingOrder = 1;
  bool once = true;
  // The parent canvas found in the last late update.
  Engine::Handle<Engine::Canvas> canvas;
  std::vector<Engine::Handle<Engine::MeshRenderer>> renderers;
  std::vector<int> originSortOrder;
  Engine::Handle<Engine::Canvas> selfCanvas;
  int selfCanvasOriginOrder = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace TavUI
