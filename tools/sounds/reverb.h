#pragma once
// A small stereo room (Schroeder/Freeverb layout: eight damped combs into four all-passes per
// side, the right side's delays spread a little so the two sides decorrelate) and a ping-pong
// echo. Both add their wet signal to the dry one.

#include "signal.h"

namespace Sounds {

struct ReverbSettings {
  double roomSize = 0.8;  // 0..1: comb feedback, the length of the tail
  double damping = 0.4;   // 0..1: how fast the highs die in the tail
  double wet = 0.25;      // level of the room against the dry signal
  double width = 1.0;     // 0 mono tail .. 1 full stereo
};

// The room over the whole buffer, its tail cut at the end.
void ApplyReverb(Stereo& mix, const ReverbSettings& settings);

// The room over a loop: the buffer is treated as endlessly repeated, so the tail of its end
// sounds over its beginning and the loop point is seamless.
void ApplyLoopedReverb(Stereo& mix, const ReverbSettings& settings);

// Echoes `delaySeconds` apart that bounce between the sides, each `feedback` times the last.
void ApplyPingPongDelay(Stereo& mix, double delaySeconds, double feedback, double wet);

}  // namespace Sounds
