/*
 * Keeps at most one set of pulsing fades alive: enabling clears old fades and starts the walk,
 * disabling stops the walk and then kills what it started.
 */
#include "ui/effects/arrow_move.h"

#include "engine/engine_services.h"
#include "engine/tween/tween_manager.h"
#include "ui/effects/image_fade.h"

namespace TavUI {

void ArrowMove::OnEnable() {
  KillFades();
  walk_ = StartRoutine(Walk(Imgs));
}

void ArrowMove::OnDisable() {
  // Disabling the component alone leaves its routines running; the walk must not go on.
  if (walk_) StopRoutine(walk_);
  walk_ = {};
  KillFades();
}

void ArrowMove::KillFades() {
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services == nullptr) return;
  for (const Engine::Handle<Engine::Image>& image : Imgs) {
    if (image) services->Tweens().Kill(image.Get());
  }
}

// The list is taken by value so that the suspended coroutine keeps its own copy.
Engine::Routine ArrowMove::Walk(std::vector<Engine::Handle<Engine::Image>> images) {
  for (const Engine::Handle<Engine::Image>& image : images) {
    if (image) FadeImageAlpha(image, 1.0f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    // An empty handle still costs its 0.1 s.
    co_await Engine::WaitForSeconds(0.1f);
  }
  walk_ = {};
}

}  // namespace TavUI
