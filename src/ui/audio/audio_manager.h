#pragma once
// AudioManager: the scene singleton that holds the game's three players and the music list.
//
//   AudioManager::PlaySfx("Audio/disappear");                 // nothing without a manager
//   if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayStart();
//
// The music player's source loops and, set in the template with its first track and play on
// awake, starts the music by itself when the scene starts; after that only PlayRandomMusic
// starts music.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "foundation/util/singleton.h"
#include "ui/audio/audio_player.h"

class AudioManager final : public Singleton<AudioManager> {
  ENGINE_COMPONENT(AudioManager)

 public:
  static void Describe(Engine::ComponentDescriptor<AudioManager>& d) {
    d.Field("MusicPlayer", &AudioManager::MusicPlayer)
        .Field("SfxPlayer", &AudioManager::SfxPlayer)
        .Field("VoicePlayer", &AudioManager::VoicePlayer)
        .Field("MusicList", &AudioManager::MusicList)
        .Method("PlayRandomMusic", &AudioManager::PlayRandomMusic);
  }

  // Background music; its source loops.
  Engine::Handle<AudioPlayer> MusicPlayer;
  // Sound effects, played as overlapping one-shots.
  Engine::Handle<AudioPlayer> SfxPlayer;
  // Voice; nothing in the game plays on it yet, but it keeps its own switch.
  Engine::Handle<AudioPlayer> VoicePlayer;
  // Resource paths of the music tracks.
  std::vector<std::string> MusicList;
  // Whether the music was on when the last advert video started.
  bool musicIsOn = false;

  // Plays the clip at the path on the current manager's effect player; nothing when there is no
  // manager or no effect player.
  static void PlaySfx(std::string_view clipPath);

  // Plays a track of MusicList, picked uniformly with the engine's global random source, on the
  // music player. An empty list plays nothing (warning line).
  void PlayRandomMusic();

  // --- Advert videos ---
  // With the music at volume 1 or more: remembers musicIsOn = true and mutes the music for the
  // advert (the stored volume stays as it is). Otherwise remembers musicIsOn = false.
  void VideoPlayStart();
  // When musicIsOn: lifts the advert mute and plays a random track. musicIsOn stays as it is.
  void VideoPlayCancel();
};
