#pragma once
// TweenVolume: fades the audio source on the object between two volumes, and switches the
// source off while it is (nearly) silent so a faded-out loop stops costing mixing time.

#include "ui/tween/ui_tweener.h"

namespace Engine {
class AudioSource;
}

namespace TavUI {

class TweenVolume final : public UITweener {
  ENGINE_COMPONENT(TweenVolume)

 public:
  static void Describe(Engine::ComponentDescriptor<TweenVolume>& d);

  float from = 1.0f;
  float to = 1.0f;

  // 0 without a source; the tween then logs and disables itself.
  float value();
  void SetValue(float volume);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenVolume* Begin(Engine::SceneObject& object, float duration, float volume);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::AudioSource* Source();

  Engine::AudioSource* mSource = nullptr;
};

}  // namespace TavUI
