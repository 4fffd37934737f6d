#pragma once
// TweenCanvasGroupAlpha: fades a whole UI subtree through a canvas group: the one on the object,
// else one in its children, else one added to the object.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class CanvasGroup;
}

namespace TavUI {

class TweenCanvasGroupAlpha final : public UITweener {
  ENGINE_COMPONENT(TweenCanvasGroupAlpha)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenCanvasGroupAlpha>& d);

  float from = 1.0f;
  float to = 1.0f;

  float value();
  void SetValue(float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenCanvasGroupAlpha* Begin(Engine::SceneObject& object, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::CanvasGroup* Group();

  Engine::CanvasGroup* mGroup = nullptr;
};

}  // namespace TavUI
