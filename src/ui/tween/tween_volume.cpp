/*
 * Fades an AudioSource found on the same object. Reads and writes go through Source(), which
 * caches the component and, when there is none, logs and disables the tween.
 */
#include "ui/tween/tween_volume.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"

namespace TavUI {

void TweenVolume::Describe(Engine::ComponentDescriptor<TweenVolume>& d) {
  d.Inherit<UITweener>().Field("from", &TweenVolume::from).Field("to", &TweenVolume::to);
}

Engine::AudioSource* TweenVolume::Source() {
  if (mSource == nullptr) mSource = GetComponent<Engine::AudioSource>();
  if (mSource == nullptr) {
    Engine::Log::Error("TweenVolume needs an AudioSource to work with");
    SetEnabled(false);
  }
  return mSource;
}

float TweenVolume::value() {
  Engine::AudioSource* source = Source();
  return source == nullptr ? 0.0f : source->Volume();
}

void TweenVolume::SetValue(float volume) {
  if (Engine::AudioSource* source = Source()) source->SetVolume(volume);
}

void TweenVolume::OnUpdate(float factor, bool /*isFinished*/) {
  SetValue((1.0f - factor) * from + factor * to);
  // Runs after the new volume is set and goes by what the source reports: at 0.005 it is switched
  // off, and a fade-in switches it on again past 0.01.
  if (Engine::AudioSource* source = Source()) source->SetEnabled(source->Volume() > 0.01f);
}

TweenVolume* TweenVolume::Begin(Engine::SceneObject& object, float duration, float volume) {
  TweenVolume* tween = UITweener::Begin<TweenVolume>(object, duration);
  if (tween == nullptr) return nullptr;
  // Without a source this reads 0 and disables the tween that Begin had just enabled, yet the
  // tween is still returned.
  tween->from = tween->value();
  tween->to = volume;
  tween->LandAtEndIfInstant(duration);
  return tween;
}

}  // namespace TavUI
