/*
 * Builds two looping tracks from tables of bars and melody notes, rendering each note with an
 * instrument and adding it at its beat. Every layer lands in one LoopTimeline, which folds tails
 * past the end back to the start. Reverb and then normalizing run once all the notes are in, since
 * both work on the whole mix. Loudness variations are drawn from one noise stream in call order,
 * so inserting or moving a varied note changes those after it.
 */
#include "music.h"

#include <array>
#include <cstdint>
#include <vector>

#include "instruments.h"
#include "loop_timeline.h"
#include "mix.h"
#include "noise.h"
#include "reverb.h"

namespace Sounds {

namespace {

// Music sits well under the effects, so a chime is always heard over it.
constexpr double kMusicPeakDb = -9.0;

// Chord size matters to the arpeggios: the home pattern needs four notes in each chord, and the
// game pattern uses the lowest three.
struct Bar {
  std::vector<int> chord;  // the pad's voicing, MIDI, lowest first
  int bass;                // MIDI root
};

// `beat` counts from the start of the loop, not of the bar, and `beats` is how long the note is
// held. A gap between one note's end and the next beat is a rest.
struct MelodyNote {
  double beat;
  int midi;
  double beats;
};

// Small, fixed variations in loudness so repeated notes do not sound machine-stamped.
double Humanize(Noise& noise, double level) {
  return level * (0.9 + 0.2 * noise.Unit());
}

// Adds one pad note per chord tone, held until a quarter beat before the next bar so that its slow
// release overlaps the next chord. The seed counts up across the whole loop, giving each pad note
// its own starting phases.
void AddPad(LoopTimeline& timeline, const std::vector<Bar>& bars, int beatsPerBar, double level) {
  std::uint64_t seed = 1;
  for (std::size_t b = 0; b < bars.size(); ++b) {
    const double beat = static_cast<double>(b) * beatsPerBar;
    for (std::size_t n = 0; n < bars[b].chord.size(); ++n) {
      // Four notes sit at -0.5, -0.25, 0 and 0.25. Dividing by the size, not by size - 1, keeps
      // the top note short of 0.5.
      const double pan = -0.5 + static_cast<double>(n) / static_cast<double>(bars[b].chord.size());
      timeline.Add(beat,
                   Pad(MidiToHertz(bars[b].chord[n]), timeline.Seconds(beatsPerBar - 0.25), 1.0, seed++),
                   level, pan);
    }
  }
}

}  // namespace

Stereo MakeHomeMusic() {
  constexpr int kBeatsPerBar = 4;
  // Fmaj7 | Fmaj7 | Dm7 | Dm7 | Bbmaj7 | Bbmaj7 | C | C7
  const std::vector<Bar> bars = {
      {{53, 57, 60, 64}, 41}, {{53, 57, 60, 64}, 41}, {{50, 53, 57, 60}, 38}, {{50, 53, 57, 60}, 38},
      {{46, 50, 53, 57}, 34}, {{46, 50, 53, 57}, 34}, {{48, 52, 55, 60}, 36}, {{48, 52, 55, 58}, 36},
  };
  const std::vector<MelodyNote> melody = {
      {0, 81, 1.5},  {1.5, 79, 0.5},  {2, 77, 1},  {3, 72, 1},  {4, 76, 2},  {6, 77, 1},    {7, 79, 1},
      {8, 81, 1.5},  {9.5, 84, 0.5},  {10, 81, 1}, {11, 77, 1}, {12, 74, 3}, {16, 74, 1},   {17, 77, 1},
      {18, 81, 1.5}, {19.5, 79, 0.5}, {20, 77, 2}, {22, 74, 1}, {23, 77, 1}, {24, 79, 1.5}, {25.5, 81, 0.5},
      {26, 79, 1},   {27, 76, 1},     {28, 72, 2}, {30, 76, 1}, {31, 79, 1},
  };
  // Eight bars at 80 beats a minute make 32 beats of 0.75 s, a 24 s loop. The length follows the
  // bar table; a melody beat of 32 or more would wrap to the start.
  LoopTimeline timeline(80.0, static_cast<int>(bars.size()), kBeatsPerBar);
  Noise noise(0x4F4D);

  AddPad(timeline, bars, kBeatsPerBar, 0.16);
  // Arpeggio in eighths, an octave over the pad: up through the chord and back.
  constexpr std::array<int, 8> kPattern = {0, 2, 1, 3, 4, 3, 2, 1};
  for (std::size_t b = 0; b < bars.size(); ++b) {
    std::vector<int> tones = bars[b].chord;
    // The lowest note's octave becomes index 4, the top of the pattern. The first bar's 53 57 60
    // 64 gains 65 and plays, an octave up, as 65 72 69 76 77 76 72 69.
    tones.push_back(tones.front() + 12);
    for (std::size_t step = 0; step < kPattern.size(); ++step) {
      const double beat = static_cast<double>(b) * kBeatsPerBar + 0.5 * static_cast<double>(step);
      const int midi = tones[static_cast<std::size_t>(kPattern[step])] + 12;
      const double accent = step % 2 == 0 ? 1.0 : 0.75;
      timeline.Add(beat, ElectricPiano(MidiToHertz(midi), timeline.Seconds(0.45), 1.0),
                   Humanize(noise, 0.13 * accent), step % 2 == 0 ? -0.3 : 0.3);
    }
    // Bass: the root on the one, the fifth on the three.
    const double barBeat = static_cast<double>(b) * kBeatsPerBar;
    // Held for 1.8 of its 2 beats, the root leaves 0.15 s, enough for the bass's 0.12 s release to
    // end before the fifth enters.
    timeline.Add(barBeat, Bass(MidiToHertz(bars[b].bass), timeline.Seconds(1.8), 1.0), 0.42, 0.0);
    timeline.Add(barBeat + 2.0, Bass(MidiToHertz(bars[b].bass + 7), timeline.Seconds(1.6), 1.0), 0.36, 0.0);
  }
  for (const MelodyNote& note : melody) {
    const double seconds = timeline.Seconds(note.beats);
    // The bell and the piano double the melody, each with its own loudness draw, so their balance
    // shifts slightly from note to note.
    timeline.Add(note.beat, Bell(MidiToHertz(note.midi), seconds, 1.0), Humanize(noise, 0.2), 0.15);
    timeline.Add(note.beat, ElectricPiano(MidiToHertz(note.midi), seconds, 1.0), Humanize(noise, 0.12), 0.15);
  }

  // A reference into the timeline, so the steps below edit its buffer in place and the return
  // copies it out. No edge fades here: they would put a dip at the loop's seam.
  Stereo& mix = timeline.Mix();
  ApplyLoopedReverb(mix, {0.85, 0.5, 0.3, 1.0});
  NormalizePeak(mix, kMusicPeakDb);
  return mix;
}

Stereo MakeGameMusic() {
  constexpr int kBeatsPerBar = 4;
  // C | G | Am | F | C | G | F | C | Am | F | Dm7 | G
  const std::vector<Bar> bars = {
      {{52, 55, 60}, 36}, {{50, 55, 59}, 43}, {{52, 57, 60}, 45},     {{53, 57, 60}, 41},
      {{52, 55, 60}, 36}, {{50, 55, 59}, 43}, {{53, 57, 60}, 41},     {{52, 55, 60}, 36},
      {{52, 57, 60}, 45}, {{53, 57, 60}, 41}, {{50, 53, 57, 60}, 38}, {{50, 55, 59}, 43},
  };
  const std::vector<MelodyNote> melody = {
      {0, 76, 1},  {1, 79, 1},    {2, 84, 1.5},    {3.5, 83, 0.5}, {4, 86, 2},      {6, 83, 1},  {7, 79, 1},
      {8, 84, 1},  {9, 83, 0.5},  {9.5, 81, 0.5},  {10, 76, 2},    {12, 77, 1},     {13, 81, 1}, {14, 84, 1},
      {15, 81, 1}, {16, 79, 1.5}, {17.5, 76, 0.5}, {18, 79, 1},    {19, 84, 1},     {20, 83, 2}, {22, 86, 1},
      {23, 83, 1}, {24, 81, 1.5}, {25.5, 79, 0.5}, {26, 77, 1},    {27, 81, 1},     {28, 79, 3}, {32, 76, 1},
      {33, 81, 1}, {34, 84, 1},   {35, 83, 1},     {36, 81, 2},    {38, 77, 1},     {39, 81, 1}, {40, 86, 1},
      {41, 84, 1}, {42, 81, 1},   {43, 77, 1},     {44, 79, 1.5},  {45.5, 77, 0.5}, {46, 74, 1},
  };
  // Twelve bars at 96 beats a minute make 48 beats of 0.625 s, a 30 s loop.
  LoopTimeline timeline(96.0, static_cast<int>(bars.size()), kBeatsPerBar);
  Noise noise(0x6A3E);

  AddPad(timeline, bars, kBeatsPerBar, 0.09);
  constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 3};
  for (std::size_t b = 0; b < bars.size(); ++b) {
    std::vector<int> tones = bars[b].chord;
    // Dm7 is the one chord with four notes and loses its top one here, so index 3 is the lowest
    // note's octave in each bar: 50 53 57 60 becomes 50 53 57 62.
    tones.resize(3);
    tones.push_back(tones.front() + 12);
    const double barBeat = static_cast<double>(b) * kBeatsPerBar;
    for (std::size_t step = 0; step < kPattern.size(); ++step) {
      const double beat = barBeat + 0.5 * static_cast<double>(step);
      const int midi = tones[static_cast<std::size_t>(kPattern[step])] + 12;
      const double accent = step % 2 == 0 ? 1.0 : 0.7;
      timeline.Add(beat, Marimba(MidiToHertz(midi), 1.0), Humanize(noise, 0.2 * accent),
                   step % 2 == 0 ? 0.35 : -0.2);
      // The shaker leans on the off-beats, which keeps the tune moving without a drum kit.
      timeline.Add(beat, Shaker(1.0, 100 + b * 8 + step), Humanize(noise, step % 2 == 0 ? 0.04 : 0.08), 0.25);
    }
    // Semitones above the root, one per beat: root, root, fifth, octave. In the first bar that is
    // 36 36 43 48.
    constexpr std::array<int, 4> kBassSteps = {0, 0, 7, 12};
    for (std::size_t q = 0; q < kBassSteps.size(); ++q) {
      timeline.Add(barBeat + static_cast<double>(q),
                   Bass(MidiToHertz(bars[b].bass + kBassSteps[q]), timeline.Seconds(0.6), 1.0),
                   Humanize(noise, q == 0 ? 0.45 : 0.34), 0.0);
    }
  }
  // Starts beyond the shaker's seeds, which run from 100 to 195 over twelve bars of eight steps,
  // so no breath reuses a shaker's seed.
  std::uint64_t seed = 500;
  for (const MelodyNote& note : melody) {
    // Holding 92 % of the written length, 0.575 s for a one-beat note, starts the release before
    // the next note and keeps repeated pitches apart.
    timeline.Add(note.beat, Ocarina(MidiToHertz(note.midi), timeline.Seconds(note.beats) * 0.92, 1.0, seed++),
                 Humanize(noise, 0.24), -0.1);
  }

  Stereo& mix = timeline.Mix();
  ApplyLoopedReverb(mix, {0.7, 0.45, 0.22, 1.0});
  NormalizePeak(mix, kMusicPeakDb);
  return mix;
}

}  // namespace Sounds
