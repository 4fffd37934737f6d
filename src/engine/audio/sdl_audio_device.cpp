#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include "engine/audio/alsa_error_silencer.h"
#include "engine/log.h"

namespace Engine {

SdlAudioDevice::SdlAudioDevice() : AudioDevice(kDefaultSampleRate) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  // ALSA would print its own reasons ahead of SDL's; SDL's error text says the same in the one
  // warning below.
  SilenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("[Audio] No sound ({}); playing silently", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  SDL_AudioSpec wanted{};
  wanted.freq = kDefaultSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioMixer::kChannels;
  // About 21 ms at 48 kHz: short enough for a tap's sound to feel immediate.
  wanted.samples = 1024;
  wanted.callback = &SdlAudioDevice::Callback;
  wanted.userdata = device.get();
  SDL_AudioSpec obtained{};
  // No allowed changes: SDL converts to the hardware's format, so the callback always gets ours.
  device->deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device->deviceId_ == 0) {
    Log::Warning("[Audio] Cannot open the sound device ({}); playing silently", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Log::Info("[Audio] Playing through '{}' at {} Hz", SDL_GetCurrentAudioDriver(), obtained.freq);
  SDL_PauseAudioDevice(device->deviceId_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (deviceId_ == 0) return;
  SDL_CloseAudioDevice(deviceId_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* device, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(device);
  const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
  self->Mixer().Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace Engine
