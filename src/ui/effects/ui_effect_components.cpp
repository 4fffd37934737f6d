#include "ui/effects/ui_effect_components.h"

#include "ui/effects/arrow_move.h"
#include "ui/effects/scale_item.h"
#include "ui/effects/shine_item.h"
#include "ui/effects/tween_on_ui_show.h"
#include "ui/effects/ui_button_activate.h"
#include "ui/effects/ui_button_offset.h"
#include "ui/effects/ui_button_rotation.h"
#include "ui/effects/ui_button_scale.h"
#include "ui/effects/ui_fade_in.h"

namespace TavUI {

void RegisterUiEffectComponents(Engine::ComponentRegistry& registry) {
  registry.Register<UIButtonScale>();
  registry.Register<UIButtonOffset>();
  registry.Register<UIButtonRotation>();
  registry.Register<UIButtonActivate>();
  registry.Register<ScaleItem>();
  registry.Register<ShineItem>();
  registry.Register<ArrowMove>();
  registry.Register<TweenOnUIShow>();
  registry.Register<UIFadeIn>();
}

}  // namespace TavUI
