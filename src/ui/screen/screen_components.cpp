/*
 * Registers three component types with the registry the caller passes, or the global one by
 * default.
 */
#include "ui/screen/screen_components.h"

#include "ui/screen/black.h"
#include "ui/screen/full_screen.h"
#include "ui/screen/screen_fit.h"

namespace TavUI {

void RegisterScreenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ScreenFit>();
  registry.Register<FullScreen>();
  registry.Register<Black>();
}

}  // namespace TavUI
