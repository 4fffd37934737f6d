/*
 * Enters the drawing side of the UI toolkit in the process-wide component registry, one Register
 * call per type. Widgets such as buttons and sliders are entered by RegisterUiWidgetComponents, so
 * a template that uses both needs both calls.
 */
#include "engine/ui/ui_components.h"

#include "engine/object/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"

namespace Engine {

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<GraphicRaycaster>();
  registry.Register<Graphic>();
  registry.Register<Image>();
  registry.Register<RawImage>();
  registry.Register<Mask>();
  registry.Register<RectMask2D>();
  registry.Register<CanvasGroup>();
}

}  // namespace Engine
