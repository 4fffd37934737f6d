#pragma once
// FullScreen: stretches its element over the live ScreenFit's game area, each edge optionally
// held at the safe area's edge instead (a background reaching under the notch, a panel that
// stays clear of it). Its anchors and pivot sit at its parent's centre.

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class FullScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(FullScreen)

 public:
  static void Describe(Engine::ComponentDescriptor<FullScreen>& d) {
    d.Field("ExtendToTop", &FullScreen::extendToTop)
        .Field("ExtendToBottom", &FullScreen::extendToBottom)
        .Field("ExtendToLeft", &FullScreen::extendToLeft)
        .Field("ExtendToRight", &FullScreen::extendToRight);
  }

  // Places the element now; nothing without a live ScreenFit or a parent.
  void Fit();

  // True: that edge reaches the game area's edge; false: it stops at the safe area's edge.
  bool extendToTop = true;
  bool extendToBottom = true;
  bool extendToLeft = true;
  bool extendToRight = true;

 protected:
  void OnEnable() override { Fit(); }
  void OnRectTransformDimensionsChange() override { Fit(); }
};

}  // namespace TavUI
