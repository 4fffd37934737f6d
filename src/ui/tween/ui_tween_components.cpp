/*
 * Registers the twelve concrete tweens in one call, so templates can name them. UITweener is
 * abstract and is not registered; its fields and methods reach the tweens through Inherit in their
 * Describe functions.
 */
#include "ui/tween/ui_tween_components.h"

#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_canvas_group_alpha.h"
#include "ui/tween/tween_color.h"
#include "ui/tween/tween_height.h"
#include "ui/tween/tween_position.h"
#include "ui/tween/tween_rotation.h"
#include "ui/tween/tween_scale.h"
#include "ui/tween/tween_slider.h"
#include "ui/tween/tween_text.h"
#include "ui/tween/tween_transform.h"
#include "ui/tween/tween_volume.h"
#include "ui/tween/tween_width.h"

namespace TavUI {

// A new tween class needs a line here, and a row in the test's table to be checked.
void RegisterUiTweenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TweenAlpha>();
  registry.Register<TweenCanvasGroupAlpha>();
  registry.Register<TweenColor>();
  registry.Register<TweenHeight>();
  registry.Register<TweenPosition>();
  registry.Register<TweenRotation>();
  registry.Register<TweenScale>();
  registry.Register<TweenSlider>();
  registry.Register<TweenText>();
  registry.Register<TweenTransform>();
  registry.Register<TweenVolume>();
  registry.Register<TweenWidth>();
}

}  // namespace TavUI
