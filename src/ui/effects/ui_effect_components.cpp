/*
 * Hands the effect component types to a registry in one call. Register takes the type as a
 * template argument, which is why the component headers are all included here. It creates no
 * components itself.
 */
#include "ui/effects/ui_effect_components.h"

#include "ui/effects/arrow_move.h"
#include "ui/effects/circle_image.h"
#include "ui/effects/clip_image_by_move_vert.h"
#include "ui/effects/curve_effect.h"
#include "ui/effects/dark_hole.h"
#include "ui/effects/mask_inspectors.h"
#include "ui/effects/mask_test_drivers.h"
#include "ui/effects/quad_mask.h"
#include "ui/effects/scale_item.h"
#include "ui/effects/shine_item.h"
#include "ui/effects/soul_stone_clip_effect.h"
#include "ui/effects/tween_on_ui_show.h"
#include "ui/effects/ui_button_activate.h"
#include "ui/effects/ui_button_offset.h"
#include "ui/effects/ui_button_rotation.h"
#include "ui/effects/ui_button_scale.h"
#include "ui/effects/ui_fade_in.h"

namespace TavUI {

// A new effect component needs both its include above and a line here. Callers may pass their own
// registry; the default argument in the header picks the global one.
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
  // Masks, shaped images and mesh effects.
  registry.Register<TavPlugin::QuadMask>();
  // Types from TavPlugin and Game are listed beside those of TavUI, so one call covers the three
  // namespaces.
  registry.Register<Game::DarkHole>();
  registry.Register<CircleImage>();
  registry.Register<ClipImageByMoveVert>();
  registry.Register<SoulStoneClipEffect>();
  registry.Register<CurveEffect>();
  registry.Register<DebugRectMask2D>();
  registry.Register<DebugStencilInfo>();
  registry.Register<TavPlugin::QuadMaskTest>();
  registry.Register<Game::DarkHoleTest>();
}

}  // namespace TavUI
