#pragma once
// AudioClip: one decoded sound, a resource like Unity's AudioClip. Samples are kept as interleaved
// float PCM (-1..1) at the clip's own frequency; the mixer resamples to the device's rate while it
// plays, so a clip costs one decode at load and nothing per frame.
//
// Clips are immutable once made. Resources owns the clips it loads and code keeps the pointer; a
// clip made in code belongs to whoever made it. The samples themselves are shared with the voices
// playing them, so a clip freed while it sounds still ends cleanly on the audio thread.
//
// A long Ogg clip is decoded on a background thread (engine/audio/audio_decode_queue.h) so that a
// scene playing music on awake does not wait for it: the clip exists, its channels and frequency
// are known, and a voice started on it is silent until the samples come, then plays from its
// start. Samples, Length and Data wait for that decode; nothing on the way to the first frame
// calls them (the mixer does not).

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_samples.h"
#include "engine/resources/resource.h"

namespace Engine {

class AudioClip final : public Resource {
 public:
  static constexpr int kMaxChannels = 2;

  // --- Creation ---
  // A clip from interleaved samples: channels 1 or 2, frequency above 0, at least one whole frame
  // (a partial last frame is dropped); non-finite samples become 0. Anything else is refused with
  // an error line (null). The name becomes its path; Resources sets the full path when it loads.
  static std::unique_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                           std::vector<float> samples);
  // A clip whose samples are still being decoded (channels 1 or 2 and a frequency above 0, as a
  // checked header gives them).
  static std::unique_ptr<AudioClip> CreatePending(std::string name,
                                                  std::shared_ptr<AudioClipSamples> samples);

  // --- Description (Name() is the path's last segment, see Resource) ---
  // Never wait.
  int Channels() const { return samples_->Channels(); }
  // Sample frames per second.
  int Frequency() const { return samples_->Frequency(); }
  // The samples are there (a background decode has ended). Never waits.
  bool IsDecoded() const { return samples_->TryGet() != nullptr; }
  // Waits up to `timeout` for the samples; false when they are not there by then.
  bool WaitUntilDecoded(std::chrono::milliseconds timeout) const { return samples_->WaitFor(timeout); }

  // The following wait for a decode still running.
  // Sample frames (one value per channel each), like Unity's AudioClip.samples. 0 when the
  // background decode found no samples after all.
  std::int64_t Samples() const { return samples_->Wait().frames; }
  // Seconds.
  float Length() const { return static_cast<float>(static_cast<double>(Samples()) / Frequency()); }

  // --- Data (waits for a decode still running) ---
  // Interleaved: frame i of channel c is Data()[i * Channels() + c].
  std::span<const float> Data() const { return samples_->Wait().samples; }
  // For the mixer's voices, which keep the samples alive while they sound and poll them while
  // they are being decoded.
  const std::shared_ptr<const AudioClipSamples>& SharedSamples() const { return samples_; }

 private:
  explicit AudioClip(std::shared_ptr<const AudioClipSamples> samples) : samples_(std::move(samples)) {}

  std::shared_ptr<const AudioClipSamples> samples_;
};

}  // namespace Engine
