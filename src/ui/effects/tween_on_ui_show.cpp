/*
 * Runs the entrance as one sequence of two moves, held in slide_ so that a later show or the
 * component's destruction can stop it. The base handler runs first, then the old slide is killed
 * before the page is moved.
 */
#include "ui/effects/tween_on_ui_show.h"

#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

namespace TavUI {

void TweenOnUIShow::OnUIShow(const UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  // A slide still running would go on writing the position and fight the new one.
  slide_.Kill();
  Engine::Transform& transform = GetTransform();
  // On a screen 1080 high the page starts at y = 1620.
  transform.SetLocalPosition({0.0f, 1.5f * static_cast<float>(Engine::Screen::Height()), 0.0f});
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (services == nullptr) {
    Engine::Log::Warning("TweenOnUIShow '{}': no engine, the page is put in place", Name());
    transform.SetLocalPosition(Engine::Vector3(0.0f));
    return;
  }
  Engine::Handle<Engine::SceneObject> self(&GetSceneObject());
  // Captures a handle, not this, so the check can outlive the component.
  auto alive = [self] { return static_cast<bool>(self); };
  Engine::TweenManager& tweens = services->Tweens();
  slide_ = Engine::Tweens::Sequence(tweens)
               .Append(Engine::Tweens::LocalMove(tweens, transform, {0.0f, -100.0f, 0.0f}, 0.5f, alive))
               .Append(Engine::Tweens::LocalMove(tweens, transform, Engine::Vector3(0.0f), 0.3f, alive))
               .SetUpdate(true)
               .SetAlive(alive);
}

void TweenOnUIShow::OnDestroy() {
  slide_.Kill();
}

}  // namespace TavUI
