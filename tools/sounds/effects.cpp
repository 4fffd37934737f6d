#include "effects.h"

#include <array>
#include <cmath>

#include "envelope.h"
#include "filters.h"
#include "instruments.h"
#include "mix.h"
#include "noise.h"
#include "reverb.h"

namespace Sounds {

namespace {

constexpr double kTwoPi = 2.0 * kPi;
double Time(std::size_t i) {
  return static_cast<double>(i) / kSampleRate;
}

// Effects peak a few dB under full scale; the frequent ones sit lower so they never tire.
constexpr double kDownPeakDb = -4.0;
constexpr double kClickPeakDb = -6.0;
constexpr double kDisappearPeakDb = -3.0;
constexpr double kWinPeakDb = -3.0;

}  // namespace

Mono MakeDown() {
  // A small hollow block: a few damped modes with a pitch that settles as the contact ends, a
  // short knock of filtered noise for the impact, and a low thump for weight.
  struct Mode {
    double hertz, level, decay;
  };
  constexpr std::array<Mode, 4> kModes = {
      {{620.0, 1.0, 0.030}, {1480.0, 0.45, 0.018}, {2650.0, 0.2, 0.010}, {3900.0, 0.08, 0.006}}};
  Mono voice(SecondsToFrames(0.16));
  Noise noise(0xD0A1);
  Biquad knockFilter = Biquad::Bandpass(1800.0, 1.2);
  Biquad soften = Biquad::Lowpass(5000.0);
  double thumpCycle = 0.0;
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    const double settle = 1.0 + 0.04 * std::exp(-t / 0.004);
    double sum = 0.0;
    for (const Mode& mode : kModes)
      sum += mode.level * Strike(t, 0.0008, mode.decay) * std::sin(kTwoPi * mode.hertz * settle * t);
    const double knock = 0.6 * knockFilter.Process(noise.Next()) * Strike(t, 0.0003, 0.0025);
    thumpCycle += (150.0 + 90.0 * std::exp(-t / 0.01)) / kSampleRate;
    const double thump = 0.5 * Strike(t, 0.001, 0.022) * std::sin(kTwoPi * thumpCycle);
    voice[i] = soften.Process(static_cast<float>(sum + knock + thump));
  }
  FadeEdges(voice, 0.0, 0.01);
  NormalizePeak(voice, kDownPeakDb);
  return voice;
}

Mono MakeClick() {
  // Two quick high partials and a tick of noise: short enough to read as "pressed", soft
  // enough to hear a hundred times.
  Mono voice(SecondsToFrames(0.05));
  Noise noise(0xC11C);
  Biquad tickFilter = Biquad::Highpass(3000.0);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const double t = Time(i);
    const double body = Strike(t, 0.0005, 0.006) * std::sin(kTwoPi * 1900.0 * t) +
                        0.5 * Strike(t, 0.0005, 0.004) * std::sin(kTwoPi * 3150.0 * t) +
                        0.35 * Strike(t, 0.0004, 0.009) * std::sin(kTwoPi * 950.0 * t);
    const double tick = 0.5 * tickFilter.Process(noise.Next()) * Strike(t, 0.0002, 0.0012);
    voice[i] = static_cast<float>(body + tick);
  }
  FadeEdges(voice, 0.0, 0.008);
  NormalizePeak(voice, kClickPeakDb);
  return voice;
}

Stereo MakeDisappear() {
  Stereo mix(SecondsToFrames(1.1));
  // A quick rising arpeggio of bells (C6 E6 G6 C7), spread from left to right.
  constexpr std::array<double, 4> kNotes = {84.0, 88.0, 91.0, 96.0};
  for (std::size_t n = 0; n < kNotes.size(); ++n) {
    const double pan = -0.45 + 0.3 * static_cast<double>(n);
    MixInto(mix, SecondsToFrames(0.045 * static_cast<double>(n)), Bell(MidiToHertz(kNotes[n]), 0.05, 1.0),
            0.55 - 0.05 * static_cast<double>(n), pan, false);
  }
  // Sparkles: tiny high sine pings scattered over the first half second.
  Noise noise(0x5BA2);
  for (int s = 0; s < 14; ++s) {
    const double start = 0.03 + 0.5 * noise.Unit() * noise.Unit();
    const double hertz = 4200.0 + 3800.0 * noise.Unit();
    const double decay = 0.02 + 0.03 * noise.Unit();
    Mono ping(SecondsToFrames(decay * 6.0));
    for (std::size_t i = 0; i < ping.size(); ++i) {
      const double t = Time(i);
      ping[i] = static_cast<float>(Strike(t, 0.001, decay) * std::sin(kTwoPi * hertz * t));
    }
    MixInto(mix, SecondsToFrames(start), ping, 0.12 * (1.0 - start), static_cast<double>(noise.Next()),
            false);
  }
  // A soft airy whoosh under it all.
  Mono air(SecondsToFrames(0.35));
  Biquad airFilter = Biquad::Bandpass(6500.0, 0.9);
  for (std::size_t i = 0; i < air.size(); ++i) {
    const double t = Time(i);
    air[i] = static_cast<float>(airFilter.Process(noise.Next()) * Strike(t, 0.04, 0.08));
  }
  MixInto(mix, 0, air, 0.25, 0.0, false);
  ApplyPingPongDelay(mix, 0.11, 0.35, 0.35);
  ApplyReverb(mix, {0.55, 0.3, 0.22, 1.0});
  // Sparkle, not hiss: the FM bells' highest sidebands go.
  LowpassStereo(mix, 11000.0);
  FadeEdges(mix, 0.0, 0.25);
  NormalizePeak(mix, kDisappearPeakDb);
  return mix;
}

Stereo MakeWin() {
  Stereo mix(SecondsToFrames(2.3));
  // G4 C5 E5 G5 in quick triplets, then the C major chord held with a bell on top.
  struct Note {
    double beat, midi, length, level, pan;
  };
  constexpr double kBeat = 0.11;
  constexpr std::array<Note, 8> kFanfare = {{
      {0.0, 67.0, 0.10, 0.55, -0.2},
      {1.0, 72.0, 0.10, 0.6, 0.1},
      {2.0, 76.0, 0.10, 0.65, -0.1},
      {3.0, 79.0, 0.16, 0.7, 0.2},
      {5.0, 72.0, 0.75, 0.45, -0.35},
      {5.0, 76.0, 0.75, 0.45, 0.35},
      {5.0, 79.0, 0.75, 0.45, -0.1},
      {5.0, 84.0, 0.75, 0.55, 0.1},
  }};
  for (const Note& note : kFanfare) {
    const std::size_t start = SecondsToFrames(note.beat * kBeat);
    const double hertz = MidiToHertz(note.midi);
    MixInto(mix, start, Brass(hertz, note.length, 1.0), note.level, note.pan, false);
    MixInto(mix, start, Marimba(hertz * 2.0, 1.0), note.level * 0.35, -note.pan, false);
  }
  MixInto(mix, SecondsToFrames(5.0 * kBeat), Bell(MidiToHertz(96.0), 0.6, 1.0), 0.22, 0.0, false);
  MixInto(mix, SecondsToFrames(5.0 * kBeat), Bass(MidiToHertz(48.0), 0.7, 1.0), 0.45, 0.0, false);
  ApplyReverb(mix, {0.7, 0.35, 0.2, 1.0});
  LowpassStereo(mix, 9000.0);
  FadeEdges(mix, 0.0, 0.3);
  NormalizePeak(mix, kWinPeakDb);
  return mix;
}

}  // namespace Sounds
