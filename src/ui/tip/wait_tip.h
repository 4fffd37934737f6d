#pragma once
// WaitTip: the waiting indicator around network requests. Show arms it; it appears only after a
// second of real time, so a request that answers sooner shows nothing. Hide takes it away at
// once. Both do nothing in a scene without one. Its fade runs on unscaled time: under a dialog
// that pauses the game it still appears.
//
//   WaitTip::Show();
//   request.Send([](auto&&) { WaitTip::Hide(); });

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/util/singleton.h"

namespace TavUI {

class WaitTip final : public Singleton<WaitTip> {
  ENGINE_COMPONENT(WaitTip)

 public:
  static void Describe(Engine::ComponentDescriptor<WaitTip>& d) {
    d.Field("CanvasGroup", &WaitTip::canvasGroup);
  }

  static constexpr float kDelaySeconds = 1.0F;
  static constexpr float kFadeSeconds = 0.1F;

  static void Show();
  static void Hide();

  Engine::Handle<Engine::CanvasGroup> canvasGroup;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine AppearLater();
  void Clear();
};

}  // namespace TavUI
