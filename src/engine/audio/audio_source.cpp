/*
 * Turns a source's settings and calls into voices on the current mixer. The source's owner id goes
 * with each voice it starts, so volume, pitch, pause and stop reach them all; clipVoice_ names the
 * latest voice of its own clip, for looping, seeking and reading the time. Setters store the value
 * first and then pass it on, so it also holds for voices started later or when there is no mixer
 * yet.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log.h"

namespace Engine {
namespace {

// Null without a current system, which callers must check. Looked up on each call, since another
// system can become current while a source lives.
AudioMixer* CurrentMixer() {
  AudioSystem* system = AudioSystem::Current();
  return system != nullptr ? &system->Mixer() : nullptr;
}

}  // namespace

// Counts from 1, so no source gets 0, the owner of a voice started without one.
AudioOwnerId AudioSource::NewOwnerId() {
  static std::atomic<AudioOwnerId> next{1};
  return next.fetch_add(1);
}

AudioSource::AudioSource(const AudioClip* clip) : clip_(clip), owner_(NewOwnerId()) {}

// Takes a new owner id and leaves clipVoice_ at 0; with a shared id, stopping the copy would
// silence the original too.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      owner_(NewOwnerId()) {}

void AudioSource::SetClip(const AudioClip* clip) {
  // Setting the same clip again must not cut it off.
  if (clip == clip_) return;
  clip_ = clip;
  if (AudioMixer* mixer = CurrentMixer()) mixer->Stop(clipVoice_);
  clipVoice_ = 0;
}

void AudioSource::SetVolume(float volume) {
  // Checked before the clamp, which would let NaN through because comparisons with it are false.
  if (!std::isfinite(volume)) {
    Log::Error("[Audio] Volume {} refused on the audio source of '{}'", volume, Name());
    return;
  }
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Passes the effective volume, so a change made while muted stays silent until the mute is
  // lifted.
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetOwnerVolume(owner_, EffectiveVolume());
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) {
    Log::Error("[Audio] Pitch {} refused on the audio source of '{}'", pitch, Name());
    return;
  }
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetOwnerPitch(owner_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetLoop(clipVoice_, loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetOwnerVolume(owner_, EffectiveVolume());
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning("[Audio] {} on the disabled audio source of '{}' is ignored", what, Name());
  return false;
}

void AudioSource::Play() {
  // The clip is checked first, so a disabled source without one logs no warning.
  if (!clip_ || !CanPlay("Play")) return;
  AudioMixer* mixer = CurrentMixer();
  if (mixer == nullptr) return;
  // Without this a restart would sound on top of the old voice.
  mixer->Stop(clipVoice_);
  // Play after Pause starts over; the one-shots held by the pause go on with it.
  mixer->SetOwnerPaused(owner_, false);
  // When every voice is taken this becomes 0, which names no voice.
  clipVoice_ = mixer->Start({.clip = clip_,
                             .owner = owner_,
                             .ownerVolume = EffectiveVolume(),
                             .pitch = pitch_,
                             .loop = loop_,
                             .sourceName = Name()});
}

void AudioSource::Stop() {
  if (AudioMixer* mixer = CurrentMixer()) mixer->StopOwner(owner_);
  clipVoice_ = 0;
}

void AudioSource::Pause() {
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetOwnerPaused(owner_, true);
}

void AudioSource::UnPause() {
  if (AudioMixer* mixer = CurrentMixer()) mixer->SetOwnerPaused(owner_, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!clip) {
    Log::Error("[Audio] PlayOneShot on the audio source of '{}' was given no clip", Name());
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  AudioMixer* mixer = CurrentMixer();
  if (mixer == nullptr) return;
  // The id is dropped: a one-shot is reached through its owner alone.
  mixer->Start({.clip = clip,
                .owner = owner_,
                .ownerVolume = EffectiveVolume(),
                .scale = volumeScale,
                .pitch = pitch_,
                .oneShot = true,
                .sourceName = Name()});
}

bool AudioSource::IsPlaying() const {
  AudioMixer* mixer = CurrentMixer();
  return mixer != nullptr && mixer->IsOwnerPlaying(owner_);
}

float AudioSource::Time() const {
  AudioMixer* mixer = CurrentMixer();
  if (mixer == nullptr) return 0.0f;
  return static_cast<float>(mixer->Position(clipVoice_).value_or(0.0));
}

void AudioSource::SetTime(float seconds) {
  if (AudioMixer* mixer = CurrentMixer()) mixer->Seek(clipVoice_, seconds);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace Engine
