#pragma once
// Placing rendered voices into a mix, and the level measurements the tool reports and mixes by.

#include <cstddef>

#include "signal.h"

namespace Sounds {

// Adds `voice` at frame `start` with `gain`, panned by constant power (-1 left .. 1 right).
// With `wrap`, what runs past the end of the mix comes in again at its start (a loop's tail).
void MixInto(Stereo& mix, std::size_t start, const Mono& voice, double gain, double pan, bool wrap);

struct Levels {
  double peakDb = -200.0;  // highest sample magnitude, dBFS
  double rmsDb = -200.0;   // over both channels and the whole buffer, dBFS
};
Levels Measure(const Stereo& mix);
Levels Measure(const Mono& mono);

// Scales so that the highest sample magnitude is `peakDb` dBFS.
void NormalizePeak(Stereo& mix, double peakDb);
void NormalizePeak(Mono& mono, double peakDb);

// Fades the first and last `seconds` in and out (for one-shot sounds; loops need no fades).
void FadeEdges(Mono& mono, double fadeInSeconds, double fadeOutSeconds);
void FadeEdges(Stereo& mix, double fadeInSeconds, double fadeOutSeconds);

}  // namespace Sounds
