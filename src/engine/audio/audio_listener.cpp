/*
 * Keeps volume and pause in file-level variables, which hold their values while no AudioSystem
 * exists, and passes each change on to the current system's mixer if there is one.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log.h"

namespace Engine {
namespace {
float masterVolume = 1.0f;
bool paused = false;
}  // namespace

float AudioListener::Volume() {
  return masterVolume;
}

void AudioListener::SetVolume(float volume) {
  // Tested before the clamp because std::clamp would let NaN through.
  if (!std::isfinite(volume)) {
    Log::Error("[Audio] AudioListener volume {} refused", volume);
    return;
  }
  masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* system = AudioSystem::Current()) system->Mixer().SetMasterVolume(masterVolume);
}

bool AudioListener::Pause() {
  return paused;
}

void AudioListener::SetPause(bool pause) {
  paused = pause;
  if (AudioSystem* system = AudioSystem::Current()) system->Mixer().SetPaused(paused);
}

}  // namespace Engine
