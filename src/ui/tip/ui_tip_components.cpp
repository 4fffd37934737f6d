/*
 * Registers the tip and back components and sets the order of the sorting layers.
 */
#include "ui/tip/ui_tip_components.h"

#include "engine/scene/sorting_layers.h"
#include "ui/back/alpha_bg_back.h"
#include "ui/back/menu_back_btn.h"
#include "ui/tip/common_tip.h"
#include "ui/tip/mod_tip.h"
#include "ui/tip/wait_tip.h"

namespace TavUI {

void RegisterUiTipComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ModTip>();
  registry.Register<CommonTip>();
  registry.Register<WaitTip>();
  registry.Register<AlphaBGBack>();
  registry.Register<MenuBackBtn>();
}

void SetUiSortingLayers() {
  // The list runs back to front, so the tip layer must stay after "Default".
  Engine::SortingLayers::Set({"Default", kTipSortingLayer});
}

}  // namespace TavUI
