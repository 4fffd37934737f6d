#pragma once
// TweenColor: tints everything colourable on the object at once: its UI graphic, its mesh
// renderer's own material and its light (falling back to a UI graphic in the children when the
// object has none of them). A light goes dark by being switched off, so it is enabled only while
// its colour is not (nearly) black. The factor is clamped: colours never swing past `to`.

#include <memory>

#include "engine/math/math.h"
#include "ui/tween/ui_tweener.h"

namespace Engine {
class Graphic;
class Light;
class Material;
}  // namespace Engine

namespace TavUI {

class TweenColor final : public UITweener {
  ENGINE_COMPONENT(TweenColor)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenColor>& d);

  Engine::Color from = Engine::Color::white;
  Engine::Color to = Engine::Color::white;

  // The graphic's colour, else the light's, else the material's, else black.
  Engine::Color value();
  void SetValue(Engine::Color color);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenColor* Begin(Engine::SceneObject& object, float duration, Engine::Color color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Cache();

  bool mCached = false;
  Engine::Graphic* mGraphic = nullptr;
  Engine::Light* mLight = nullptr;
  std::shared_ptr<Engine::Material> mMaterial;
};

}  // namespace TavUI
