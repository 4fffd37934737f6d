#pragma once
// AudioClipSamples: the samples of one clip, shared by the clip, the voices playing it and a
// background decode still filling them. They are published once and never change after: a clip
// made whole starts published, a clip whose decode runs elsewhere is published when it ends.
//
// Channels and frequency are known from the start (a file's header tells them), so a voice can
// be started and placed before the samples exist; it is silent until they come.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Engine {

// The decoded samples.
struct AudioClipData {
  int channels = 1;
  int frequency = 0;
  std::int64_t frames = 0;
  std::vector<float> samples;  // interleaved: frame i of channel c is samples[i * channels + c]
};

class AudioClipSamples {
 public:
  // Samples already decoded.
  explicit AudioClipSamples(AudioClipData data);
  // Samples to come by Publish.
  AudioClipSamples(int channels, int frequency);
  AudioClipSamples(const AudioClipSamples&) = delete;
  AudioClipSamples& operator=(const AudioClipSamples&) = delete;

  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }

  // Null until published. Never blocks: the audio thread polls it while it mixes.
  const AudioClipData* TryGet() const { return ready_.load(std::memory_order_acquire) ? &data_ : nullptr; }
  // Blocks until published.
  const AudioClipData& Wait() const;
  // False when `timeout` passed first.
  bool WaitFor(std::chrono::milliseconds timeout) const;

  // Once, by whoever decodes. A decode that failed publishes no frames. Later calls are ignored.
  void Publish(AudioClipData data);

 private:
  const int channels_;
  const int frequency_;
  AudioClipData data_;  // written once, before ready_ turns true
  std::atomic<bool> ready_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable published_;
};

}  // namespace Engine
