/*
 * Ties one audio device to the runtime's frame and to a global current pointer. Each system
 * remembers the one it replaced, so nested lifetimes unwind in order.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"

namespace Engine {
namespace {
AudioSystem* current = nullptr;
}

AudioSystem::AudioSystem(Runtime& runtime, std::unique_ptr<AudioDevice> device)
    : runtime_(runtime), device_(std::move(device)), previous_(current) {
  Mixer().SetMasterVolume(AudioListener::Volume());
  Mixer().SetPaused(AudioListener::Pause());
  systemId_ = runtime_.AddSystem(FramePhase::Render, [this] { EndFrame(); });
  current = this;
}

AudioSystem::~AudioSystem() {
  runtime_.RemoveSystem(systemId_);
  if (current == this) current = previous_;
}

AudioSystem* AudioSystem::Current() {
  return current;
}

void AudioSystem::EndFrame() {
  // Mixing comes first, so voices that run out in this frame's mix can be reaped now.
  device_->AdvanceFrame(runtime_.TimeValues().unscaledDeltaTime);
  Mixer().ReapFinished();
}

}  // namespace Engine
