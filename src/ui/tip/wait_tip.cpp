#include "ui/tip/wait_tip.h"

#include "engine/object/scene_object.h"
#include "engine/time/waits.h"
#include "ui/tip/group_fade.h"

namespace TavUI {

void WaitTip::Awake() {
  Singleton<WaitTip>::Awake();
  Clear();
  GetSceneObject().SetActive(false);
}

void WaitTip::Show() {
  WaitTip* tip = Ins();
  if (tip == nullptr) return;
  // Already waiting or already shown: a second request rides on the first one's wait.
  if (tip->GetSceneObject().ActiveSelf()) return;
  tip->GetSceneObject().SetActive(true);
  tip->StartRoutine(tip->AppearLater());
}

void WaitTip::Hide() {
  WaitTip* tip = Ins();
  if (tip == nullptr) return;
  // Deactivating stops the wait; the fade and the alpha are reset in OnDisable.
  tip->GetSceneObject().SetActive(false);
  tip->Clear();
}

void WaitTip::OnDisable() {
  Clear();
}

void WaitTip::Clear() {
  StopAllRoutines();
  KillGroupFades(canvasGroup.Get());
  if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0F);
}

Engine::Routine WaitTip::AppearLater() {
  co_await Engine::WaitForSecondsRealtime(kDelaySeconds);
  GetSceneObject().SetActive(true);
  FadeGroup(canvasGroup, 1.0F, kFadeSeconds).SetUpdate(true);
}

}  // namespace TavUI
