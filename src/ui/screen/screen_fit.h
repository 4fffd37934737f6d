#pragma once
// ScreenFit: lays one UI root out for its reference resolution on any screen. The game area keeps
// an aspect between Tall and Wide, black bars fill the rest, and the safe-area element is scaled
// to cover the screen's safe area while keeping at least the reference size in its own units.

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/canvas.h"

namespace TavUI {

class ScreenFit final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScreenFit)

 public:
  static void Describe(Engine::ComponentDescriptor<ScreenFit>& d) {
    d.Field("Canvas", &ScreenFit::canvas)
        .Field("Tall", &ScreenFit::tall)
        .Field("Wide", &ScreenFit::wide)
        .Field("BottomMargin", &ScreenFit::bottomMargin)
        .Field("GameArea", &ScreenFit::gameArea)
        .Field("SafeArea", &ScreenFit::safeArea)
        .Field("LeftEdge", &ScreenFit::leftEdge)
        .Field("RightEdge", &ScreenFit::rightEdge)
        .Field("TopEdge", &ScreenFit::topEdge)
        .Field("BottomEdge", &ScreenFit::bottomEdge);
  }

  // The live instance, or null.
  static ScreenFit* Ins();
  // The screen's width and height in pixels.
  static Engine::Vector2 GetMainGameViewSize();

  // Fits the areas to the current screen; does nothing while the screen size is unchanged.
  void Resize();
  // The screen's safe area in game-area units (scale: game units per pixel), clipped to gameRect;
  // the zero rectangle when it lies wholly outside.
  Engine::Rect GetSafeAreaRect(float scale, Engine::Rect gameRect) const;
  // True when every reference is set and Tall is at least as tall as Wide.
  bool Check() const;
  bool Fitted() const { return fited_; }

  // The root whose scaler gives the reference resolution.
  Engine::Handle<Engine::Canvas> canvas;
  Engine::Vector2 tall{1125.0F, 2436.0F};
  Engine::Vector2 wide{3.0F, 4.0F};
  // False stretches the safe area down to the screen's bottom edge (past a home indicator).
  bool bottomMargin = true;
  Engine::Handle<Engine::SceneObject> gameArea;
  Engine::Handle<Engine::SceneObject> safeArea;  // may be absent
  Engine::Handle<Engine::SceneObject> leftEdge;
  Engine::Handle<Engine::SceneObject> rightEdge;
  Engine::Handle<Engine::SceneObject> topEdge;
  Engine::Handle<Engine::SceneObject> bottomEdge;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void FitSafeArea(float scale, Engine::Vector2 reference);

  Engine::Vector2 lastSize_{0.0F, 0.0F};
  bool fited_ = false;
};

}  // namespace TavUI
