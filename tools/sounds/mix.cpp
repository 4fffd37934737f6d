/*
 * Sums panned mono voices into a stereo buffer, then measures, scales and fades finished buffers
 * in place. Mixing does not clamp, so a sum may pass full scale until NormalizePeak brings its
 * loudest sample to the target. A fade can lower the peak, so it has to come before normalizing if
 * the target is to be met.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>

namespace Sounds {

void MixInto(Stereo& mix, std::size_t start, const Mono& voice, double gain, double pan, bool wrap) {
  // Maps -1..1 to 0..pi/2, so the squares of the two gains add up to gain squared. A centred voice
  // gets about 0.707 of `gain` on each side.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  const auto leftGain = static_cast<float>(gain * std::cos(angle));
  const auto rightGain = static_cast<float>(gain * std::sin(angle));
  const std::size_t frames = mix.Frames();
  if (frames == 0) return;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    std::size_t at = start + i;
    if (at >= frames) {
      if (!wrap) break;
      // Modulo, not a single subtraction, so a voice longer than the whole loop keeps folding
      // round.
      at %= frames;
    }
    mix.left[at] += voice[i] * leftGain;
    mix.right[at] += voice[i] * rightGain;
  }
}

namespace {
double ToDb(double magnitude) {
  // The floor keeps log10 away from zero; 1e-10 is itself -200 dB, so the two branches meet.
  return magnitude > 1e-10 ? 20.0 * std::log10(magnitude) : -200.0;
}

// The caller supplies the walk over the samples, so mono and stereo share one calculation. `count`
// must equal the number of samples visited, or the RMS comes out wrong.
template <typename Visit>
Levels MeasureWith(std::size_t count, Visit visit) {
  double peak = 0.0;
  double sumSquares = 0.0;
  visit([&](float sample) {
    peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    sumSquares += static_cast<double>(sample) * sample;
  });
  return {ToDb(peak), count > 0 ? ToDb(std::sqrt(sumSquares / static_cast<double>(count))) : -200.0};
}

void Scale(Mono& samples, double gain) {
  for (float& sample : samples)
    sample = static_cast<float>(sample * gain);
}

// A zero `in` or `out` never reaches its division, because i < 0 and size - i <= 0 cannot hold.
// With out = 4 the last four gains are 0.75, 0.5, 0.25 and 0.
double Fade(std::size_t i, std::size_t size, std::size_t in, std::size_t out) {
  double gain = 1.0;
  if (i < in) gain *= static_cast<double>(i) / static_cast<double>(in);
  if (size - i <= out) gain *= static_cast<double>(size - i - 1) / static_cast<double>(out);
  return gain;
}
}  // namespace

Levels Measure(const Stereo& mix) {
  return MeasureWith(mix.Frames() * 2, [&](auto add) {
    for (float sample : mix.left)
      add(sample);
    for (float sample : mix.right)
      add(sample);
  });
}

Levels Measure(const Mono& mono) {
  return MeasureWith(mono.size(), [&](auto add) {
    for (float sample : mono)
      add(sample);
  });
}

void NormalizePeak(Stereo& mix, double peakDb) {
  const Levels levels = Measure(mix);
  // Silence measures -200 dB and would ask for an enormous gain, so it is left as it is.
  if (levels.peakDb <= -199.0) return;
  // One gain for both sides keeps the stereo balance.
  const double gain = DecibelsToGain(peakDb - levels.peakDb);
  Scale(mix.left, gain);
  Scale(mix.right, gain);
}

void NormalizePeak(Mono& mono, double peakDb) {
  const Levels levels = Measure(mono);
  if (levels.peakDb <= -199.0) return;
  Scale(mono, DecibelsToGain(peakDb - levels.peakDb));
}

void FadeEdges(Mono& mono, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t in = SecondsToFrames(fadeInSeconds);
  const std::size_t out = SecondsToFrames(fadeOutSeconds);
  for (std::size_t i = 0; i < mono.size(); ++i)
    mono[i] = static_cast<float>(mono[i] * Fade(i, mono.size(), in, out));
}

void FadeEdges(Stereo& mix, double fadeInSeconds, double fadeOutSeconds) {
  FadeEdges(mix.left, fadeInSeconds, fadeOutSeconds);
  FadeEdges(mix.right, fadeInSeconds, fadeOutSeconds);
}

}  // namespace Sounds
