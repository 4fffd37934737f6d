#pragma once
// AudioDevice: where the mix goes. The SDL device hands it to the sound card from SDL's audio
// thread; the null device (headless runs, tests, machines without sound) mixes on the main thread
// as frames pass and keeps a record of what played. Both own the mixer the sources play on.

#include <memory>

#include "engine/audio/audio_mixer.h"

namespace Engine {

class AudioDevice {
 public:
  static constexpr int kDefaultSampleRate = 48000;

  // The null device when headless; otherwise SDL's default output, falling back to the null
  // device (with a warning line) when there is no sound device to open.
  static std::unique_ptr<AudioDevice> OpenDefault(bool headless);

  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }
  int SampleRate() const { return mixer_.SampleRate(); }
  virtual bool IsNull() const = 0;

  // Once a frame on the main thread, with the frame's real seconds: the null device mixes that
  // much; a real device ignores it, its output thread pulls what it needs.
  virtual void AdvanceFrame(double /*seconds*/) {}

 protected:
  explicit AudioDevice(int sampleRate) : mixer_(sampleRate) {}

 private:
  AudioMixer mixer_;
};

}  // namespace Engine
