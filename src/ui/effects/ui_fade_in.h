#pragma once
// UIFadeIn: a page that fades in from black. On OnUIShow (unless onlyOnResume) and on an
// OnUIResume from under a covering page, the full-screen black cover fades away over 0.5 s.
// Resuming from under a dialog does not fade: the page was on show all along.

#include "engine/object/component_registry.h"
#include "ui/stack/ui_behaviour.h"

namespace TavUI {

class UIFadeIn final : public UIBehaviour {
  ENGINE_COMPONENT(UIFadeIn)

 public:
  static void Describe(Engine::ComponentDescriptor<UIFadeIn>& d) {
    d.Field("onlyOnResume", &UIFadeIn::onlyOnResume);
  }

  bool onlyOnResume = false;

  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
};

}  // namespace TavUI
