/*
 * Runs the late pop as a coroutine wait followed by a scale tween. StartScale handles restarts:
 * routine_ tracks the wait and grow_ the tween, and both are cancelled before a new wait begins.
 */
#include "ui/effects/scale_item.h"

#include "client/client.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace TavUI {

void ScaleItem::Start() {
  if (GameClient::Client* client = GameClient::Client::Ins()) {
    cd = static_cast<float>(client->Config().fail_button_wait);
  } else {
    Engine::Log::Warning("ScaleItem '{}': no client, waiting the template's {} s", Name(), cd);
  }
  StartScale();
}

void ScaleItem::StartScale() {
  if (routine_) StopRoutine(routine_);
  grow_.Kill();
  routine_ = StartRoutine(WaitThenGrow(cd));
}

void ScaleItem::OnDestroy() {
  grow_.Kill();
}

Engine::Routine ScaleItem::WaitThenGrow(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  // The wait is over, so a later StartScale has no routine to stop, just the tween.
  routine_ = {};
  Engine::Button* target = button.Get();
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (target == nullptr || services == nullptr) {
    Engine::Log::Warning("ScaleItem '{}': {}, nothing pops", Name(),
                         target == nullptr ? "no button" : "no tweens");
    co_return;
  }
  Engine::Transform& transform = target->GetTransform();
  transform.SetLocalScale(Engine::Vector3(0.0f));
  // Captured by value, so the tween can check for itself that the button still exists.
  Engine::Handle<Engine::Button> alive = button;
  grow_ = Engine::Tweens::Scale(services->Tweens(), transform, Engine::Vector3(1.0f), 1.0f, [alive] {
            return static_cast<bool>(alive);
          }).SetUpdate(true);
}

}  // namespace TavUI
