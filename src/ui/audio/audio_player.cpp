/*
 * Keeps a volume in step between vol_, the AudioSource and the stored preferences, and decides how
 * a clip is started. Awake fills the first two from the store, and SetVol writes all three. The
 * path form of Play finds the clip and passes it to the other form, where the volume and source
 * are checked. The advert mute goes through the source's separate mute switch.
 */
#include "ui/audio/audio_player.h"

#include <cmath>

#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "foundation/resources/u_resources.h"

void AudioPlayer::Awake() {
  source_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
  if (!source_)
    Engine::Log::Warning("[Audio] AudioPlayer '{}' has no AudioSource to play on", GetSceneObject().Name());
  const float stored = Engine::Preferences::Default().GetFloat(saveKey, defalutVol);
  // A hand-edited or damaged store must not leave the player unable to set its source.
  vol_ = std::isfinite(stored) ? stored : defalutVol;
  if (Engine::AudioSource* source = source_.Get()) source->SetVolume(vol_);
}

void AudioPlayer::SetVol(float volume) {
  // Refused before the first write, so the old volume stays in force everywhere.
  if (!std::isfinite(volume)) {
    Engine::Log::Error("[Audio] AudioPlayer '{}': volume {} refused", GetSceneObject().Name(), volume);
    return;
  }
  vol_ = volume;
  if (Engine::AudioSource* source = source_.Get()) source->SetVolume(vol_);
  Engine::Preferences::Default().SetFloat(saveKey, volume);
}

void AudioPlayer::MuteForAdvert(bool muted) {
  mutedForAdvert_ = muted;
  if (Engine::AudioSource* source = source_.Get()) source->SetMute(muted);
}

void AudioPlayer::Play(std::string_view clipPath) {
  // Asked first so that a missing sound stays quiet: loading it would log the miss.
  if (clipPath.empty() || !TavPlugin::Res::UResources::Exists(clipPath)) return;
  Play(TavPlugin::Res::UResources::Load<Engine::AudioClip>(clipPath));
}

void AudioPlayer::Play(const Engine::AudioClip* clip) {
  Engine::AudioSource* source = source_.Get();
  // Written as a negated comparison so that a NaN volume also counts as silent.
  if (clip == nullptr || source == nullptr || !(vol_ > 0.0f)) return;
  if (source->Loop()) {
    source->Stop();
    source->SetClip(clip);
    source->Play();
  } else {
    source->PlayOneShot(clip);
  }
}
