/*
 * Turns elapsed seconds into whole sample frames, mixes them chunk by chunk into a scratch buffer
 * and copies the result into a ring that RecentOutput unrolls.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr int kChunkFrames = 1024;
}

NullAudioDevice::NullAudioDevice(int sampleRate, double historySeconds) : AudioDevice(sampleRate) {
  const double seconds = std::isfinite(historySeconds) ? std::max(historySeconds, 0.0) : 0.0;
  history_.resize(static_cast<std::size_t>(std::ceil(seconds * SampleRate())) * AudioMixer::kChannels);
  scratch_.resize(static_cast<std::size_t>(kChunkFrames) * AudioMixer::kChannels);
  Mixer().SetPlayListener([this](const AudioPlayEvent& event) { events_.push_back(event); });
}

void NullAudioDevice::AdvanceFrame(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return;
  pendingFrames_ += seconds * SampleRate();
  // Only whole frames can be mixed: 445.4 pending frames mix 445 and keep 0.4, so rounding never
  // makes the sound drift from game time.
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  Render(static_cast<int>(whole));
}

void NullAudioDevice::Render(int frames) {
  while (frames > 0) {
    const int chunk = std::min(frames, kChunkFrames);
    Mixer().Mix(scratch_.data(), chunk);
    frames -= chunk;
    // With no history the mix above must still run, since it is what moves the voices on.
    if (history_.empty()) continue;
    for (std::size_t i = 0; i < static_cast<std::size_t>(chunk) * AudioMixer::kChannels; ++i) {
      history_[historyNext_] = scratch_[i];
      if (++historyNext_ == history_.size()) {
        historyNext_ = 0;
        historyFull_ = true;
      }
    }
  }
}

std::vector<float> NullAudioDevice::RecentOutput() const {
  // Before the first wrap only the part ahead of historyNext_ has been written; afterwards
  // historyNext_ points at the oldest sample.
  if (!historyFull_) return {history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(historyNext_)};
  std::vector<float> output(history_.begin() + static_cast<std::ptrdiff_t>(historyNext_), history_.end());
  output.insert(output.end(), history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(historyNext_));
  return output;
}

}  // namespace Engine
