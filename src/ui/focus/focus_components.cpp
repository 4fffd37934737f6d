/*
 * Registers the focus navigation types with a registry: the root and manager, the input listener,
 * the item kinds, the finger and the components that react to focusability. It only makes the
 * types known and builds none of them.
 */
#include "ui/focus/focus_components.h"

#include "ui/focus/focus_finger.h"
#include "ui/focus/focus_input_listener.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_item_variants.h"
#include "ui/focus/focus_key_targets.h"
#include "ui/focus/focus_lumo_item.h"
#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_root.h"
#include "ui/focus/focus_scroll_view.h"

namespace TavPlugin::Focus {

// Including a header above does not register its type; each needs its own line here. Without an
// argument the types go to the global registry.
void RegisterFocusComponents(Engine::ComponentRegistry& registry) {
  registry.Register<FocusRoot>();
  registry.Register<FocusManager>();
  registry.Register<FocusInputListener>();
  registry.Register<FocusItem>();
  registry.Register<FocusItemMulti>();
  registry.Register<FocusItemWithExcept>();
  registry.Register<FocusItemPress>();
  registry.Register<FocusInputItem>();
  registry.Register<FocusGuideItem>();
  registry.Register<FocusScrollViewItem>();
  registry.Register<FocusScrollViewFix>();
  registry.Register<FocusScrollViewButton>();
  registry.Register<FocusLumoItem>();
  registry.Register<FocusFinger>();
  registry.Register<FocusCancelItem>();
  registry.Register<FocusShieldCancelItem>();
  registry.Register<FocusMenuItem>();
  registry.Register<FocusHomeItem>();
  registry.Register<DisableOnFocusable>();
  registry.Register<EnableOnFocusable>();
}

}  // namespace TavPlugin::Focus
