#pragma once
// TweenTransform: carries the object to another object's place: world position and local scale
// mixed with the raw factor, world rotation along the shorter arc with the factor clamped.
// Without `from` the start is where the object stood at its first update, so a tween set up in
// a template flies from wherever the object was laid out. With `parentWhenFinished` the object
// is re-parented under `to` once it has arrived (only at the finished sample).

#include "engine/math/math.h"
#include "engine/object/handle.h"
#include "ui/tween/ui_tweener.h"

namespace TavUI {

class TweenTransform final : public UITweener {
  ENGINE_COMPONENT(TweenTransform)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenTransform>& d);

  Engine::Handle<Engine::SceneObject> from;
  Engine::Handle<Engine::SceneObject> to;
  bool parentWhenFinished = false;

  static TweenTransform* Begin(Engine::SceneObject& object, float duration, Engine::SceneObject* to);
  static TweenTransform* Begin(Engine::SceneObject& object, float duration, Engine::SceneObject* from,
                               Engine::SceneObject* to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  bool mCaptured = false;
  Engine::Vector3 mStartPosition{0.0f};
  Engine::Quaternion mStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Vector3 mStartScale{1.0f};
};

}  // namespace TavUI
