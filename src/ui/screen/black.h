#pragma once
// Black: the full-screen black cover of page changes. It is hidden except while a fade runs; a
// new fade replaces the running one, whose callbacks then never run. Fades run on unscaled time,
// so a cover never stays stuck over a paused game.

#include <functional>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"
#include "foundation/util/singleton.h"

namespace TavUI {

class Black final : public Singleton<Black> {
  ENGINE_COMPONENT(Black)

 public:
  static void Describe(Engine::ComponentDescriptor<Black>& d) { d.Field("CanvasGroup", &Black::canvasGroup); }

  // From opaque to clear over duration, then hidden and onFadeIn (may be empty).
  static void FadeIn(float duration, std::function<void()> onFadeIn = nullptr);
  // Clear to opaque in half the duration, onFadeOut, back to clear, hidden, onFadeIn.
  static void FadeOutIn(float duration, std::function<void()> onFadeOut = nullptr,
                        std::function<void()> onFadeIn = nullptr);

  Engine::Handle<Engine::CanvasGroup> canvasGroup;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Black* Live(const char* action);
  void Show(float alpha);
  Engine::TweenHandle FadeTo(float alpha, float duration);

  Engine::TweenHandle s_;
};

}  // namespace TavUI
