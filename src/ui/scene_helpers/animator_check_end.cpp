/*
 * Polls layer 0 each frame and uses ended_ as a latch, so the handler runs once however many
 * frames fall in the last tenth of a pass.
 */
#include "ui/scene_helpers/animator_check_end.h"

#include <cmath>

namespace TavUI {

void AnimatorCheckEnd::Start() {
  if (animator.Get() == nullptr)
    animator = Engine::Handle<AnimatorStateSource>(GetComponent<AnimatorStateSource>());
}

void AnimatorCheckEnd::Update() {
  const AnimatorStateSource* source = animator.Get();
  if (source == nullptr) return;
  const AnimatorStateInfo state = source->CurrentState(0);
  const float t = state.normalizedTime;
  const float whole = std::floor(t);
  // Catches frames that jump over that tenth: from 0.85 to 1.05 the fraction is only 0.05, but the
  // whole part grew.
  const bool passGrew = whole > std::floor(lastTime_);
  if (t - whole < 0.9f && !passGrew) {
    ended_ = false;
  } else if (!ended_) {
    ended_ = true;
    if (OnAnimatorStateEnd) OnAnimatorStateEnd(state, source->CurrentClip(0));
  }
  lastTime_ = t;
}

}  // namespace TavUI
