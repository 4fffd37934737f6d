/*
 * Describes the width tween's two ends on top of the shared tweener fields.
 */
#include "ui/tween/tween_width.h"

namespace TavUI {

void TweenWidth::Describe(Engine::ComponentDescriptor<TweenWidth>& d) {
  d.Inherit<UITweener>().Field("from", &TweenWidth::from).Field("to", &TweenWidth::to);
}

}  // namespace TavUI
