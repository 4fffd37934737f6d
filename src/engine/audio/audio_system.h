#pragma once
// AudioSystem: the audio of one running game. It owns the device (and so the mixer), is the one
// audio sources play on while it is current, and hooks into the runtime's frame: at the end of
// each frame (Render phase) the null device mixes the frame's unscaled time and voices that ran
// out give back their clips.
//
// Like Runtime, the last one made that still lives is current; it must not outlive the runtime
// it hooks into. Main thread only.

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/runtime.h"

namespace Engine {

class AudioSystem {
 public:
  // Becomes current and applies AudioListener's volume and pause to the device's mixer.
  AudioSystem(Runtime& runtime, std::unique_ptr<AudioDevice> device);
  // Gives the current place back to the one that was current before.
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Null when no audio system lives: sources then play nothing.
  static AudioSystem* Current();

  AudioDevice& Device() { return *device_; }
  AudioMixer& Mixer() { return device_->Mixer(); }

 private:
  void EndFrame();

  Runtime& runtime_;
  std::unique_ptr<AudioDevice> device_;
  AudioSystem* previous_;
  SystemId systemId_;
};

}  // namespace Engine
