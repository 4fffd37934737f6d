#pragma once
// AudioPlayer: one of the game's three players (music, sound effects, voice). It sits next to an
// AudioSource and owns one volume, kept in the engine's plain stored preferences under saveKey so
// the settings switch survives a restart.
//
//   player->Play("Audio/down");   // a one-shot, or the new track on a looping source
//   player->SetVol(0);            // switched off: stored, and every Play becomes a no-op
//
// A looping source (the music) swaps its clip on Play; any other source plays clips as
// overlapping one-shots. A volume of 0 silences what already runs without stopping it, so a
// track switched off and on again is heard where it has got to.
//
// Adverts mute the player through MuteForAdvert, which leaves the volume and its stored value
// alone: a game killed while an advert shows must not come back with the music switched off.

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"

class AudioPlayer final : public Engine::Behaviour {
  ENGINE_COMPONENT(AudioPlayer)

 public:
  // Template fields, and Play for button events ("arg": a clip path).
  static void Describe(Engine::ComponentDescriptor<AudioPlayer>& d) {
    d.Field("saveKey", &AudioPlayer::saveKey)
        .Field("defalutVol", &AudioPlayer::defalutVol)
        .Method("Play", static_cast<void (AudioPlayer::*)(std::string_view)>(&AudioPlayer::Play));
  }

  // Stored-preference key of this player's volume; each player of a scene has its own.
  std::string saveKey = "Vol";
  // The volume while nothing is stored under saveKey.
  float defalutVol = 1.0f;

  // --- Volume ---
  // The player's volume as the player set it (an advert mute does not change it).
  float Vol() const { return vol_; }
  // Sets the source's volume and stores the value under saveKey at once (in memory; the runtime
  // writes the store to disk on pause and quit). Non-finite values are refused with an error line.
  void SetVol(float volume);

  // --- Advert mute ---
  // Silences (true) or restores (false) the source without touching Vol or the stored value.
  // What plays meanwhile goes on silently, and Play still starts sounds (heard after restoring).
  void MuteForAdvert(bool muted);
  bool IsMutedForAdvert() const { return mutedForAdvert_; }

  // --- Playing ---
  // The clip at a resource path (a downloaded copy first, then the built-in one). A path that
  // names no clip plays nothing and logs nothing.
  void Play(std::string_view clipPath);
  // Nothing for a null clip or at a volume of 0 or less. On a looping source: stops it, makes the
  // clip its clip and starts it. Otherwise the clip plays once over whatever sounds.
  void Play(const Engine::AudioClip* clip);

  // The audio source on this object; null when there is none.
  Engine::AudioSource* Source() const { return source_.Get(); }

 protected:
  // Takes the object's source and reads the stored volume (fields are set by then).
  void Awake() override;

 private:
  float vol_ = 1.0f;
  bool mutedForAdvert_ = false;
  Engine::Handle<Engine::AudioSource> source_;
};
