#pragma once
// SdlAudioDevice: SDL's default sound output, fed by the mixer from SDL's audio thread. SDL
// converts our stereo float at kDefaultSampleRate to whatever the hardware takes, so the mixer's
// rate is fixed whatever card is behind it.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"

namespace Engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // Null (with a warning line saying why) when SDL has no output to open.
  static std::unique_ptr<SdlAudioDevice> Open();
  // Closes the output; SDL waits for a callback that is running, so the mixer outlives it.
  ~SdlAudioDevice() override;

  bool IsNull() const override { return false; }

 private:
  SdlAudioDevice();
  static void Callback(void* device, std::uint8_t* stream, int bytes);

  std::uint32_t deviceId_ = 0;
};

}  // namespace Engine
