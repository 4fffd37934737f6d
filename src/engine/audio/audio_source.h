#pragma once
// AudioSource: a component that plays clips on the current AudioSystem, as Unity's AudioSource.
//
// It has one clip of its own (Play, Stop, Pause, UnPause, Time) and any number of overlapping
// one-shots (PlayOneShot) that neither cut each other nor the clip. Volume, mute, pitch, pause and
// Stop reach the clip and the one-shots alike; a volume or mute change is heard at once on sounds
// that already play.
//
// The source keeps a plain pointer to its clip: clips live as long as Resources (or the code that
// made them) keeps them, which must be as long as a source holds one. A clip freed while it
// sounds ends cleanly; the voices keep its samples.
//
// Life cycle: with PlayOnAwake (the default) the clip starts in OnEnable, every time the source
// is enabled or its object activated. Disabling, deactivating or destroying it stops everything
// it plays. Without a current AudioSystem nothing plays and IsPlaying stays false.
//
// Because AddComponent runs OnEnable before it returns, a source built in code that should play
// on awake takes its clip in the constructor (AddComponent<AudioSource>(clip)); sources in
// templates are set before they are instantiated.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_mixer.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace Engine {

class AudioSource final : public Behaviour {
  ENGINE_COMPONENT(AudioSource)

 public:
  // What a template may set ("clip" is a resource path, engine/audio/audio_clip_field.h), and
  // what its events may call.
  static void Describe(ComponentDescriptor<AudioSource>& d) {
    d.Property("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::SetPitch)
        .Property("loop", &AudioSource::SetLoop)
        .Property("mute", &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
  }

  explicit AudioSource(const AudioClip* clip = nullptr);
  // A copy (Instantiate) takes the settings and the clip, not what the original is playing.
  AudioSource(const AudioSource& other);

  // --- Settings ---
  const AudioClip* Clip() const { return clip_; }
  // A different clip stops the one playing (one-shots go on).
  void SetClip(const AudioClip* clip);
  float Volume() const { return volume_; }
  // Clamped to 0..1; non-finite values are refused with an error line.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  // Playback speed, clamped to 0..3 (1 at start).
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  // Muted sounds go on silently, keeping their place.
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // --- Playing ---
  // Starts the clip from its beginning, restarting it if it plays. Nothing without a clip; a
  // warning line on a disabled source.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever sounds, at Volume() times volumeScale. A null clip is an
  // error line; a disabled source a warning line.
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

  // --- State ---
  // The clip or a one-shot sounds (false while paused; true while AudioListener pauses the mix).
  bool IsPlaying() const;
  // Seconds into the clip; 0 when it does not play.
  float Time() const;
  // Moves the playing clip to `seconds`.
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static AudioOwnerId NewOwnerId();
  bool CanPlay(const char* what) const;
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  const AudioClip* clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  AudioOwnerId owner_;
  VoiceId clipVoice_ = 0;
};

}  // namespace Engine
