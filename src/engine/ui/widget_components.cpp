/*
 * Enters the widget and layout component types in the same global registry that
 * RegisterUiComponents fills, so that templates and scene files can name them. GridScrollView and
 * InputCaret are registered here along with the types the header lists. A new widget needs its
 * header included above and a Register line below; drawing components such as Image belong in
 * RegisterUiComponents instead.
 */
#include "engine/ui/widget_components.h"

#include "engine/object/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/grid_scroll_view.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/input_caret.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/vertical_layout_group.h"

namespace Engine {

void RegisterUiWidgetComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<ToggleGroup>();
  registry.Register<Slider>();
  registry.Register<Scrollbar>();
  registry.Register<ScrollRect>();
  registry.Register<GridScrollView>();
  registry.Register<InputField>();
  registry.Register<InputCaret>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<ContentSizeFitter>();
}

}  // namespace Engine
