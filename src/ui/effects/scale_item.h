#pragma once
// ScaleItem: a button that pops in late. At start it waits the client config's fail_button_wait
// seconds of game time (the wait stops while the game is paused), then vanishes and grows back to
// full size over a second of unscaled time, so the pop finishes under a dialog that paused the
// game. Until the wait ends the button shows as the template left it.

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/time/routine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"

namespace TavUI {

class ScaleItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScaleItem)

 public:
  static void Describe(Engine::ComponentDescriptor<ScaleItem>& d) {
    d.Field("button", &ScaleItem::button)
        .Field("cd", &ScaleItem::cd)
        .Method("StartScale", &ScaleItem::StartScale);
  }

  Engine::Handle<Engine::Button> button;
  // The wait in seconds; replaced at start by the config's value when a client exists.
  float cd = 0.0f;

  // Starts the wait and the pop again; one that was running is dropped.
  void StartScale();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine WaitThenGrow(float seconds);

  Engine::RoutineHandle routine_;
  Engine::TweenHandle grow_;
};

}  // namespace TavUI
