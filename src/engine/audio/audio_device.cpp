/*
 * Tries SDL's output unless headless and falls back to the null device, so the caller gets a
 * device either way.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(bool headless) {
  if (!headless) {
    if (std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open()) return device;
  }
  return std::make_unique<NullAudioDevice>();
}

}  // namespace Engine
