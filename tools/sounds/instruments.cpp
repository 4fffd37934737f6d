/*
 * Renders single notes frame by frame, from summed or phase-modulated sines and from filtered
 * noise, shaped by an envelope and scaled by velocity. Time starts at zero in each call and the
 * buffer is sized to hold the note's tail, so a caller just adds the result at a start frame.
 * Voices that use noise take a seed, and filter and phase state lives only as long as the call, so
 * notes do not affect one another.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "noise.h"

namespace Sounds {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

double Time(std::size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// Harmonics of a saw below ~16 kHz: enough to sound bright without aliasing.
int SawHarmonics(double hertz) {
  // At 440 Hz this gives 36 (16000 / 440 = 36.4). Below 400 Hz the cap of 40 holds, and above 8
  // kHz just the fundamental is left.
  return std::max(1, std::min(40, static_cast<int>(16000.0 / hertz)));
}

}  // namespace

Mono Marimba(double hertz, double velocity) {
  struct Mode {
    double ratio, level, decay;
  };
  // Lower notes ring longer, as a longer bar does.
  const double ring = std::clamp(std::sqrt(440.0 / hertz), 0.5, 2.0);
  const std::array<Mode, 3> modes = {
      {{1.0, 1.0, 0.45 * ring}, {3.93, 0.28, 0.12 * ring}, {10.6, 0.06, 0.03}}};
  // Five time constants of the slowest mode, which has then fallen to about 0.7 % (e^-5). At 440
  // Hz ring is 1 and the buffer lasts 2.25 s.
  Mono voice(SecondsToFrames(5.0 * 0.45 * ring));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    double sum = 0.0;
    // For a 1760 Hz note the second mode would lie at 6917 Hz, so the fundamental sounds alone.
    for (const Mode& mode : modes) {
      // High modes of high notes only whistle; a real bar's die before they are heard.
      if (hertz * mode.ratio > 6000.0) continue;
      sum += mode.level * Strike(t, 0.002, mode.decay) * std::sin(kTwoPi * hertz * mode.ratio * t);
    }
    voice[i] = static_cast<float>(sum * velocity);
  }
  return voice;
}

Mono ElectricPiano(double hertz, double length, double velocity) {
  // The values are attack, decay, sustain and release. With sustain at 0, a held note keeps
  // falling instead of levelling off.
  const Adsr amp{0.003, 1.2, 0.0, 0.25};
  Mono voice(SecondsToFrames(amp.Total(length)));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    const double index = 0.2 + 1.6 * std::exp(-t / 0.35);
    const double modulator = std::sin(kTwoPi * hertz * t);
    const double tine = 0.05 * Strike(t, 0.001, 0.04) * std::sin(kTwoPi * hertz * 7.0 * t);
    // Carrier and modulator share one frequency, so the sidebands land on harmonics of the note
    // and stay in tune as the index drops from 1.8 towards 0.2.
    const double body = std::sin(kTwoPi * hertz * t + index * modulator);
    // The electric piano keeps a quiet sustain under its decay.
    const double level = 0.25 * amp.At(t, length) + 0.75 * amp.At(t, length) * std::exp(-t / 0.9);
    voice[i] = static_cast<float>((body + tine) * level * velocity);
  }
  return voice;
}

Mono Pad(double hertz, double length, double velocity, std::uint64_t seed) {
  const Adsr amp{0.9, 1.0, 0.85, 1.6};
  Mono voice(SecondsToFrames(amp.Total(length)));
  Noise noise(seed);
  // Ratios, not hertz: -0.006 is about 10 cents flat. The uneven sides make the outer saws beat
  // against the middle one at different rates, 1.32 and 1.43 Hz for a 220 Hz note.
  constexpr std::array<double, 3> kDetune = {-0.006, 0.0, 0.0065};
  std::array<double, 3> phase{};
  for (double& p : phase)
    p = noise.Unit();
  const int harmonics = std::min(12, SawHarmonics(hertz));
  // The cutoff follows the pitch at five times its frequency up to 280 Hz and stays at 1400 Hz
  // above that.
  Biquad lowpass = Biquad::Lowpass(std::min(1400.0, hertz * 5.0), 0.6);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    double sum = 0.0;
    for (std::size_t osc = 0; osc < kDetune.size(); ++osc) {
      const double cycle = phase[osc] + hertz * (1.0 + kDetune[osc]) * t;
      for (int n = 1; n <= harmonics; ++n)
        sum += std::sin(kTwoPi * cycle * n) / n;
    }
    voice[i] = lowpass.Process(static_cast<float>(sum / 4.0 * amp.At(t, length) * velocity));
  }
  return voice;
}

Mono Bass(double hertz, double length, double velocity) {
  const Adsr amp{0.008, 0.4, 0.6, 0.12};
  Mono voice(SecondsToFrames(amp.Total(length)));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    // The pitch is constant, so the phase can come straight from t with no running sum.
    const double w = kTwoPi * hertz * t;
    const double tone = std::sin(w) + 0.25 * std::sin(2.0 * w) + 0.08 * std::sin(3.0 * w);
    voice[i] = static_cast<float>(tone / 1.2 * amp.At(t, length) * velocity);
  }
  return voice;
}

Mono Bell(double hertz, double length, double velocity) {
  // Used here for its total length alone; loudness comes from Strike and the fall after `length`.
  // The release plus the extra 0.8 s give that fall 1.4 s, seven time constants, so it ends below
  // 0.1 %.
  const Adsr amp{0.002, 0.8, 0.0, 0.6};
  Mono voice(SecondsToFrames(amp.Total(length) + 0.8));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    const double index = 1.4 * std::exp(-t / 0.5);
    const double body = std::sin(kTwoPi * hertz * t + index * std::sin(kTwoPi * hertz * 3.5 * t));
    const double shimmer = 0.2 * std::sin(kTwoPi * hertz * 2.0 * t) * std::exp(-t / 0.3);
    // The second factor is 1 at t = length, so letting go of the note makes no step in level.
    const double level = Strike(t, 0.002, 0.9) * (t <= length ? 1.0 : std::exp(-(t - length) / 0.2));
    voice[i] = static_cast<float>((body + shimmer) / 1.2 * level * velocity);
  }
  return voice;
}

Mono Ocarina(double hertz, double length, double velocity, std::uint64_t seed) {
  const Adsr amp{0.05, 0.3, 0.8, 0.18};
  Mono voice(SecondsToFrames(amp.Total(length)));
  Noise noise(seed);
  Biquad breathFilter = Biquad::Bandpass(hertz * 2.0, 1.5);
  double cycle = 0.0;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    // Vibrato fades in after the attack, as a player's does.
    const double vibratoDepth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    // Phase is summed frame by frame because the frequency moves; multiplying a wobbling frequency
    // by t would swing the pitch wider as t grows. The vibrato depth is 0 until 0.25 s and full at
    // 0.55 s, so short notes stay straight.
    cycle += hertz * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.2 * t)) / kSampleRate;
    const double w = kTwoPi * cycle;
    const double tone = std::sin(w) + 0.12 * std::sin(2.0 * w) + 0.04 * std::sin(3.0 * w);
    const double breath = 0.35 * breathFilter.Process(noise.Next());
    voice[i] = static_cast<float>((tone + breath) / 1.15 * amp.At(t, length) * velocity);
  }
  return voice;
}

Mono Shaker(double velocity, std::uint64_t seed) {
  // Five time constants of the 0.018 s decay below.
  Mono voice(SecondsToFrames(0.09));
  Noise noise(seed);
  Biquad highpass = Biquad::Highpass(6000.0, 0.8);
  Biquad lowpass = Biquad::Lowpass(12000.0);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double level = Strike(Time(i), 0.006, 0.018);
    voice[i] = static_cast<float>(lowpass.Process(highpass.Process(noise.Next())) * level * velocity * 2.0);
  }
  return voice;
}

Mono Brass(double hertz, double length, double velocity) {
  const Adsr amp{0.03, 0.25, 0.75, 0.2};
  Mono voice(SecondsToFrames(amp.Total(length)));
  const int harmonics = SawHarmonics(hertz);
  double cycle = 0.0;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    // Brightness rises with the breath: higher harmonics enter over the first 60 ms.
    const double brightness = 0.35 + 0.65 * (1.0 - std::exp(-t / 0.06));
    const double vibrato = 1.0 + 0.003 * std::sin(kTwoPi * 5.5 * t) * std::clamp((t - 0.2) / 0.2, 0.0, 1.0);
    cycle += hertz * vibrato / kSampleRate;
    double sum = 0.0;
    for (int n = 1; n <= harmonics; ++n) {
      // The fundamental stays at 1 while the others grow: the second harmonic goes from about 0.16
      // at the start to about 0.34 at full brightness.
      const double rolloff = std::exp(-(n - 1) / (2.5 * brightness)) / n;
      sum += rolloff * std::sin(kTwoPi * cycle * n);
    }
    voice[i] = static_cast<float>(sum * amp.At(t, length) * velocity);
  }
  return voice;
}

}  // namespace Sounds
