#pragma once
// AudioListener: the settings of the whole mix, as Unity's static AudioListener.volume and
// AudioListener.pause. They outlive audio systems: a system made later starts with them.

namespace Engine {

class AudioListener {
 public:
  AudioListener() = delete;

  // Master volume 0..1 (1 at start); values outside are clamped, non-finite ones refused.
  static float Volume();
  static void SetVolume(float volume);
  // Paused: every source falls silent and keeps its place; sources still report IsPlaying.
  static bool Pause();
  static void SetPause(bool paused);
};

}  // namespace Engine
