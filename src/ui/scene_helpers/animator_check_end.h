#pragma once
// AnimatorCheckEnd: tells OnAnimatorStateEnd once per pass when layer 0's state reaches its end:
// a looping state once per loop, a state holding on its end once. A pass counts as ended from 90%
// of it on or when its whole part grows; the mark clears once the next pass is under way.

#include <functional>
#include <optional>

#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "ui/scene_helpers/animator_state_source.h"

namespace TavUI {

class AnimatorCheckEnd final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimatorCheckEnd)

 public:
  using EndHandler =
      std::function<void(const AnimatorStateInfo& state, const std::optional<AnimationClipInfo>& clip)>;

  static void Describe(Engine::ComponentDescriptor<AnimatorCheckEnd>& d) {
    d.Field("animator", &AnimatorCheckEnd::animator);
  }

  Engine::Handle<AnimatorStateSource> animator;
  // Does nothing until code sets it.
  EndHandler OnAnimatorStateEnd = [](const AnimatorStateInfo&, const std::optional<AnimationClipInfo>&) {};

 protected:
  void Start() override;
  void Update() override;

 private:
  float lastTime_ = 0.0f;
  bool ended_ = false;
};

}  // namespace TavUI
