#pragma once
// ModMenu: the scene "Menu"'s page stack, on which the home page, the board page and every dialog
// open (ModMenu::Ins()->Cover / Overlay / Back), below the toast stack (TavUI::ModTip).
//
//   ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/CoinDialog"}, {});

#include "engine/object/component_registry.h"
#include "ui/stack/ui_mod.h"

namespace Screens {

class ModMenu final : public TavUI::UIModOf<ModMenu> {
  ENGINE_COMPONENT(ModMenu)

 public:
  static void Describe(Engine::ComponentDescriptor<ModMenu>& d) {
    d.Field("CreateGroupGameObject", &ModMenu::CreateGroupGameObject)
        .Field("CreateCanvasPerObject", &ModMenu::CreateCanvasPerObject)
        .Field("CanvasSortOffset", &ModMenu::CanvasSortOffset);
  }
};

}  // namespace Screens
