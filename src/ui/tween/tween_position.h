#pragma once
// TweenPosition: moves the object from `from` to `to` in one of three spaces: the world position
// (`worldSpace`), the anchored x and y of a UI element (its z is neither read nor written, so
// layout depth stays), or the local position of an object without a UI rectangle (`notUGUI`).
// The factor is not clamped, so overshooting eases pass `to`.

#include "engine/math/math.h"
#include "ui/tween/ui_tweener.h"

namespace Engine {
class RectTransform;
}

namespace TavUI {

class TweenPosition final : public UITweener {
  ENGINE_COMPONENT(TweenPosition)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenPosition>& d);

  Engine::Vector3 from = Engine::kVector3Zero;
  Engine::Vector3 to = Engine::kVector3Zero;
  bool worldSpace = false;
  bool notUGUI = false;

  Engine::Vector3 value();
  void SetValue(Engine::Vector3 position);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenPosition* Begin(Engine::SceneObject& object, float duration, Engine::Vector3 position,
                              bool worldSpace = false);

 protected:
  void Awake() override;
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // Null while notUGUI; looked up again when a caller clears notUGUI.
  Engine::RectTransform* Rect();

  Engine::RectTransform* mRect = nullptr;
};

}  // namespace TavUI
