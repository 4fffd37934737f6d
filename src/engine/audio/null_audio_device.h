#pragma once
// NullAudioDevice: a device with no sound card behind it. The mixer still runs, advanced by frame
// time on the main thread, so sounds start, loop and end as they would with speakers; tests read
// back what played (the play record) and what came out (the last stretch of mixed samples).

#include <cstddef>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_play_event.h"

namespace Engine {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = kDefaultSampleRate, double historySeconds = 1.0);

  bool IsNull() const override { return true; }
  // Mixes the frames the seconds add up to; fractions carry over to the next call.
  void AdvanceFrame(double seconds) override;
  // Mixes exactly `frames` frames.
  void Render(int frames);

  // --- What played ---
  // Every voice started, in order.
  const std::vector<AudioPlayEvent>& PlayEvents() const { return events_; }
  void ClearPlayEvents() { events_.clear(); }
  // The newest mixed output, interleaved stereo, oldest frame first: at most historySeconds.
  std::vector<float> RecentOutput() const;

 private:
  std::vector<AudioPlayEvent> events_;
  std::vector<float> history_;  // ring of interleaved frames
  std::size_t historyNext_ = 0;
  bool historyFull_ = false;
  std::vector<float> scratch_;
  double pendingFrames_ = 0.0;
};

}  // namespace Engine
