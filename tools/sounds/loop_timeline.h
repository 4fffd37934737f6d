#pragma once
// A looping timeline in beats: notes are placed by beat, and whatever rings past the loop's end
// (a release, a bell's ring) comes in again at its start, so the loop repeats without a seam.

#include <cstddef>

#include "mix.h"
#include "signal.h"

namespace Sounds {

class LoopTimeline {
 public:
  LoopTimeline(double beatsPerMinute, int bars, int beatsPerBar)
      : secondsPerBeat_(60.0 / beatsPerMinute),
        beats_(bars * beatsPerBar),
        mix_(SecondsToFrames(beats_ * secondsPerBeat_)) {}

  double Seconds(double beats) const { return beats * secondsPerBeat_; }
  int Beats() const { return beats_; }

  void Add(double beat, const Mono& voice, double gain, double pan) {
    MixInto(mix_, SecondsToFrames(Seconds(beat)), voice, gain, pan, true);
  }

  Stereo& Mix() { return mix_; }

 private:
  double secondsPerBeat_;
  int beats_;
  Stereo mix_;
};

}  // namespace Sounds
