#pragma once
// ModTip: the menu scene's second stack, above the page stack's sorting layer: toasts and flying
// effects are spawned on it, so they show over every page and dialog.
//
//   if (ModTip* tips = ModTip::Ins()) tips->Spawn("UI/CommonTip");

#include "engine/object/component_registry.h"
#include "ui/stack/ui_mod.h"

namespace TavUI {

class ModTip final : public UIModOf<ModTip> {
  ENGINE_COMPONENT(ModTip)

 public:
  static void Describe(Engine::ComponentDescriptor<ModTip>& d) {
    d.Field("CreateGroupGameObject", &ModTip::CreateGroupGameObject)
        .Field("CreateCanvasPerObject", &ModTip::CreateCanvasPerObject)
        .Field("CanvasSortOffset", &ModTip::CanvasSortOffset);
  }
};

}  // namespace TavUI
