#include "ui/tip/common_tip.h"

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/tween/tweens.h"
#include "ui/tip/group_fade.h"
#include "ui/tip/mod_tip.h"

namespace TavUI {

void CommonTip::Show(const std::string& text) {
  CommonTip* tip = Ins();
  if (tip == nullptr) {
    ModTip* tips = ModTip::Ins();
    if (tips == nullptr) {
      Engine::Log::Warning("[UI] no tip stack for the toast \"{}\"", text);
      return;
    }
    // The toast registers itself as it wakes.
    if (tips->Spawn(kTemplate) == nullptr) return;
    tip = Ins();
    if (tip == nullptr) {
      Engine::Log::Error("[UI] '{}' carries no CommonTip: no toast \"{}\"", kTemplate, text);
      return;
    }
  }
  tip->Play(text);
}

void CommonTip::Play(const std::string& text) {
  GetSceneObject().SetActive(true);
  if (Engine::Text* label = content.Get()) label->SetText(text);
  if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0.0F);
  // The replaced fade must neither finish nor hide the new text.
  se_.Kill();
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services == nullptr) {
    Engine::Log::Warning("[UI] no running game: the toast \"{}\" does not fade", text);
    return;
  }
  Engine::Handle<Engine::SceneObject> object = GetSceneObject().GetHandle();
  se_ = Engine::Tweens::Sequence(services->Tweens())
            .Append(FadeGroup(canvasGroup, 1.0F, kFadeInSeconds))
            .AppendInterval(kHoldSeconds)
            .Append(FadeGroup(canvasGroup, 0.0F, kFadeOutSeconds))
            .AppendCallback([object] {
              if (Engine::SceneObject* live = object.Get()) live->SetActive(false);
            })
            .SetUpdate(true);
}

void CommonTip::OnDestroy() {
  se_.Kill();
  Singleton<CommonTip>::OnDestroy();
}

}  // namespace TavUI
