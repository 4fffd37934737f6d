/*
 * Starts and kills canvas group alpha tweens on the current services' tween manager; the group's
 * address is the key that ties the two functions together.
 */
#include "ui/tip/group_fade.h"

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"

namespace TavUI {

Engine::TweenHandle FadeGroup(Engine::Handle<Engine::CanvasGroup> group, float alpha, float duration) {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services == nullptr || !group) {
    Engine::Log::Warning("[UI] no fade: {}", services == nullptr ? "no running game" : "no canvas group");
    return {};
  }
  // Getter and setter hold the handle and check it on each call, because the group can be
  // destroyed while the tween still runs.
  return Engine::Tweens::To<float>(
             services->Tweens(), [group] { return group ? group->Alpha() : 0.0F; },
             [group](const float& value) {
               if (Engine::CanvasGroup* live = group.Get()) live->SetAlpha(value);
             },
             alpha, duration)
      .SetTarget(group.Get());
}

void KillGroupFades(const Engine::CanvasGroup* group) {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services != nullptr && group != nullptr) services->Tweens().Kill(group);
}

}  // namespace TavUI
