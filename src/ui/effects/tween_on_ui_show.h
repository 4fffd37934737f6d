#pragma once
// TweenOnUIShow: a page that slides in when shown. On OnUIShow it jumps one and a half screen
// heights up, drops to 100 units below its place in 0.5 s and settles there in 0.3 s, on unscaled
// time so a page shown over a paused game still arrives.

#include "engine/object/component_registry.h"
#include "engine/tween/tween_handle.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI {

class TweenOnUIShow final : public UIBehaviour {
  ENGINE_COMPONENT(TweenOnUIShow)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenOnUIShow>&) {}

  // A show during a running slide starts it over from the top.
  void OnUIShow(const UIArgs& args) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::TweenHandle slide_;
};

}  // namespace TavUI
