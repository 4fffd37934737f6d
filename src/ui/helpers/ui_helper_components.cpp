/*
 * Adds each helper component type to the given registry, the global one by default.
 * UiTools::GetFuncName reads that global registry, so it knows these class names only after this
 * has run there.
 */
#include "ui/helpers/ui_helper_components.h"

#include "ui/binding/component_auto_bind_tool.h"
#include "ui/helpers/font_reassign.h"
#include "ui/helpers/image_sprite_reassign.h"
#include "ui/helpers/raw_image_pot.h"
#include "ui/helpers/ui_effect_order.h"

namespace TavUI {

void RegisterUiHelperComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ComponentAutoBindTool>();
  registry.Register<UIEffectOrder>();
  registry.Register<UIFontDirty>();
  registry.Register<TextFontFix>();
  registry.Register<TextFontReassign>();
  registry.Register<ImageSpriteReassign>();
  registry.Register<RawImagePot>();
}

}  // namespace TavUI
