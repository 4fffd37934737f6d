#pragma once
// AudioClip: one decoded sound, a resource like Unity's AudioClip. Samples are kept as interleaved
// float PCM (-1..1) at the clip's own frequency; the mixer resamples to the device's rate while it
// plays, so a clip costs one decode at load and nothing per frame.
//
// Clips are immutable once made. Resources owns the clips it loads and code keeps the pointer; a
// clip made in code belongs to whoever made it. The samples themselves are shared with the voices
// playing them, so a clip freed while it sounds still ends cleanly on the audio thread.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/resource.h"

namespace Engine {

// The decoded samples, shared by a clip and the voices playing it.
struct AudioClipData {
  int channels = 1;
  int frequency = 0;
  std::int64_t frames = 0;
  std::vector<float> samples;  // interleaved: frame i of channel c is samples[i * channels + c]
};

class AudioClip final : public Resource {
 public:
  static constexpr int kMaxChannels = 2;

  // --- Creation ---
  // A clip from interleaved samples: channels 1 or 2, frequency above 0, at least one whole frame
  // (a partial last frame is dropped); non-finite samples become 0. Anything else is refused with
  // an error line (null). The name becomes its path; Resources sets the full path when it loads.
  static std::unique_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                           std::vector<float> samples);

  // --- Description (Name() is the path's last segment, see Resource) ---
  int Channels() const { return data_->channels; }
  // Sample frames per second.
  int Frequency() const { return data_->frequency; }
  // Sample frames (one value per channel each), like Unity's AudioClip.samples.
  std::int64_t Samples() const { return data_->frames; }
  // Seconds.
  float Length() const { return static_cast<float>(static_cast<double>(data_->frames) / data_->frequency); }

  // --- Data ---
  // Interleaved: frame i of channel c is Data()[i * Channels() + c].
  std::span<const float> Data() const { return data_->samples; }
  // For the mixer's voices, which keep the samples alive while they sound.
  const std::shared_ptr<const AudioClipData>& SharedData() const { return data_; }

 private:
  explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}

  std::shared_ptr<const AudioClipData> data_;
};

}  // namespace Engine
