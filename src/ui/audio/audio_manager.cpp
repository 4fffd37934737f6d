#include "ui/audio/audio_manager.h"

#include "engine/log.h"
#include "engine/math/random.h"

void AudioManager::PlaySfx(std::string_view clipPath) {
  AudioManager* manager = Ins();
  if (manager == nullptr) return;
  if (AudioPlayer* sfx = manager->SfxPlayer.Get()) sfx->Play(clipPath);
}

void AudioManager::PlayRandomMusic() {
  if (MusicList.empty()) {
    Engine::Log::Warning("[Audio] AudioManager: MusicList is empty, no music to play");
    return;
  }
  const int index = Engine::Random::Global().Range(0, static_cast<int>(MusicList.size()));
  if (AudioPlayer* music = MusicPlayer.Get()) music->Play(MusicList[static_cast<std::size_t>(index)]);
}

void AudioManager::VideoPlayStart() {
  AudioPlayer* music = MusicPlayer.Get();
  musicIsOn = music != nullptr && music->Vol() >= 1.0f;
  // Muted, not switched off: the switch is the player's choice and is stored; an advert that
  // never reports its end (the app killed meanwhile) must not turn the music off for good.
  if (musicIsOn) music->MuteForAdvert(true);
}

void AudioManager::VideoPlayCancel() {
  if (!musicIsOn) return;
  if (AudioPlayer* music = MusicPlayer.Get()) music->MuteForAdvert(false);
  PlayRandomMusic();
}
