#pragma once
// AnimatorStateSource: what a component playing animations tells others about its layers: the
// current state's normalized time (1 = one pass through the state, 2.5 = halfway through the
// third loop) and the clip playing. Components that play animations derive from it.

#include <optional>
#include <string>

#include "engine/object/component.h"

namespace TavUI {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;
};

struct AnimationClipInfo {
  std::string name;
  float length = 0.0f;
};

class AnimatorStateSource : public Engine::Behaviour {
 public:
  virtual AnimatorStateInfo CurrentState(int layer) const = 0;
  // The first clip playing on the layer; none while nothing plays.
  virtual std::optional<AnimationClipInfo> CurrentClip(int layer) const = 0;

 protected:
  AnimatorStateSource() = default;
  AnimatorStateSource(const AnimatorStateSource&) = default;
};

}  // namespace TavUI
