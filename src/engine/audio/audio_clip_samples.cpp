/*
 * Hands samples from a decoding thread to any number of readers. Publish fills data_ under the
 * mutex and only then sets ready_ with release order, so a reader that sees ready_ with acquire
 * order may read data_ without a lock.
 */
#include "engine/audio/audio_clip_samples.h"

#include <utility>

namespace Engine {

AudioClipSamples::AudioClipSamples(AudioClipData data)
    : channels_(data.channels), frequency_(data.frequency), data_(std::move(data)), ready_(true) {}

AudioClipSamples::AudioClipSamples(int channels, int frequency) : channels_(channels), frequency_(frequency) {
  data_.channels = channels;
  data_.frequency = frequency;
}

const AudioClipData& AudioClipSamples::Wait() const {
  if (const AudioClipData* data = TryGet()) return *data;
  std::unique_lock lock(mutex_);
  // The flag is tested under the mutex Publish holds while setting it, so the wake-up cannot slip
  // between test and sleep.
  published_.wait(lock, [this] { return ready_.load(std::memory_order_acquire); });
  return data_;
}

bool AudioClipSamples::WaitFor(std::chrono::milliseconds timeout) const {
  if (TryGet() != nullptr) return true;
  std::unique_lock lock(mutex_);
  return published_.wait_for(lock, timeout, [this] { return ready_.load(std::memory_order_acquire); });
}

void AudioClipSamples::Publish(AudioClipData data) {
  {
    std::lock_guard lock(mutex_);
    // Relaxed is enough here, as the mutex already orders the writers.
    if (ready_.load(std::memory_order_relaxed)) return;
    data_ = std::move(data);
    // What the header promised stays true whatever the decode made of the body.
    data_.channels = channels_;
    data_.frequency = frequency_;
    ready_.store(true, std::memory_order_release);
  }
  published_.notify_all();
}

}  // namespace Engine
