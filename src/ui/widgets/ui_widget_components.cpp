/*
 * Hands the widget component types to one registry; the test fixtures call it before each of their
 * tests on the global registry, so repeated registration has to stay acceptable.
 */
#include "ui/widgets/ui_widget_components.h"

#include "ui/widgets/grid_demo.h"
#include "ui/widgets/show_by_func.h"
#include "ui/widgets/simple_scroller.h"
#include "ui/widgets/slider_colors.h"
#include "ui/widgets/tab_btn.h"

namespace TavUI {

void RegisterUiWidgetComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TabBtn>();
  registry.Register<SliderColors>();
  registry.Register<ShowByFunc>();
  registry.Register<Lumo::SimpleCellView>();
  registry.Register<Lumo::SimpleScroller>();
  registry.Register<Lumo::MyController>();
  registry.Register<Lumo::MyCell>();
}

}  // namespace TavUI
