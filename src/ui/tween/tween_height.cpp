#include "ui/tween/tween_height.h"

namespace TavUI {

void TweenHeight::Describe(Engine::ComponentDescriptor<TweenHeight>& d) {
  d.Inherit<UITweener>().Field("from", &TweenHeight::from).Field("to", &TweenHeight::to);
}

}  // namespace TavUI
