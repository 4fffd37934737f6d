/*
 * Runs the page-change cover as tween sequences on one singleton. The static fades fetch it
 * through Live, which kills nothing itself; Show then stops the running sequence and sets the
 * starting alpha, and the new sequence is kept in s_. Tweens and callbacks hold handles instead of
 * pointers, because the cover can be destroyed while they are pending.
 */
#include "ui/screen/black.h"

#include <utility>

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/tween/tweens.h"

namespace TavUI {

void Black::Awake() {
  Singleton<Black>::Awake();
  GetSceneObject().SetActive(false);
}

void Black::OnDestroy() {
  s_.Kill();
  Singleton<Black>::OnDestroy();
}

// Show and FadeTo use canvasGroup and the current services unchecked, so a fade must pass through
// here first. On nullptr the caller runs its callbacks itself, in their usual order.
Black* Black::Live(const char* action) {
  Black* black = Ins();
  if (black == nullptr || !black->canvasGroup || Engine::EngineServices::Current() == nullptr) {
    // The page change goes on without a cover rather than never finishing.
    Engine::Log::Warning("Black: no cover for {}, callbacks run at once", action);
    return nullptr;
  }
  return black;
}

void Black::Show(float alpha) {
  // Killed before the alpha is set, or the old sequence would go on writing its own values over
  // it.
  s_.Kill();
  GetSceneObject().SetActive(true);
  canvasGroup->SetAlpha(alpha);
}

Engine::TweenHandle Black::FadeTo(float alpha, float duration) {
  Engine::Handle<Engine::CanvasGroup> group = canvasGroup;
  // The start value is read through the getter, so the tween sets out from the alpha that is there
  // and a lost group reads as 0.
  return Engine::Tweens::To<float>(
      Engine::EngineServices::Current()->Tweens(), [group] { return group ? group->Alpha() : 0.0F; },
      [group](const float& value) {
        if (group) group->SetAlpha(value);
      },
      alpha, duration);
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
  Black* black = Live("FadeIn");
  if (black == nullptr) {
    if (onFadeIn) onFadeIn();
    return;
  }
  black->Show(1.0F);
  Engine::Handle<Black> self(black);
  black->s_ = Engine::Tweens::Sequence(Engine::EngineServices::Current()->Tweens())
                  .Append(black->FadeTo(0.0F, duration))
                  .AppendCallback([self, onFadeIn = std::move(onFadeIn)] {
                    // Hidden before the callback runs: if onFadeIn starts another fade, hiding
                    // afterwards would switch off the cover that fade has just shown.
                    if (Black* live = self.Get()) live->GetSceneObject().SetActive(false);
                    if (onFadeIn) onFadeIn();
                  })
                  .SetUpdate(true)
                  .SetTarget(black);
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
  Black* black = Live("FadeOutIn");
  if (black == nullptr) {
    if (onFadeOut) onFadeOut();
    if (onFadeIn) onFadeIn();
    return;
  }
  black->Show(0.0F);
  Engine::Handle<Black> self(black);
  black->s_ = Engine::Tweens::Sequence(Engine::EngineServices::Current()->Tweens())
                  .Append(black->FadeTo(1.0F, duration * 0.5F))
                  .AppendCallback([onFadeOut = std::move(onFadeOut)] {
                    // Runs at full cover, between the two halves, so a page swapped here is not
                    // seen changing.
                    if (onFadeOut) onFadeOut();
                  })
                  .Append(black->FadeTo(0.0F, duration * 0.5F))
                  .AppendCallback([self, onFadeIn = std::move(onFadeIn)] {
                    if (Black* live = self.Get()) live->GetSceneObject().SetActive(false);
                    if (onFadeIn) onFadeIn();
                  })
                  .SetUpdate(true)
                  .SetTarget(black);
}

}  // namespace TavUI
