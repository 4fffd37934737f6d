#include "ui/tween/tween_rotation.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"

namespace TavUI {

void TweenRotation::Describe(Engine::ComponentDescriptor<TweenRotation>& d) {
  d.Inherit<UITweener>()
      .Field("from", &TweenRotation::from)
      .Field("to", &TweenRotation::to)
      .Field("worldSpace", &TweenRotation::worldSpace);
}

Engine::Quaternion TweenRotation::value() const {
  return worldSpace ? GetTransform().Rotation() : GetTransform().LocalRotation();
}

void TweenRotation::SetValue(const Engine::Quaternion& rotation) {
  if (worldSpace)
    GetTransform().SetRotation(rotation);
  else
    GetTransform().SetLocalRotation(rotation);
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue(Engine::QuaternionEuler(Engine::Lerp(from, to, factor)));
}

TweenRotation* TweenRotation::Begin(Engine::SceneObject& object, float duration,
                                    const Engine::Quaternion& rotation, bool worldSpace) {
  TweenRotation* tween = UITweener::Begin<TweenRotation>(object, duration);
  if (tween == nullptr) return nullptr;
  tween->worldSpace = worldSpace;
  tween->from = Engine::QuaternionToEuler(tween->value());
  tween->to = Engine::QuaternionToEuler(rotation);
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
