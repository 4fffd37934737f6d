#pragma once
// The buffers the sound tool renders into: mono voices and stereo mixes of float samples at
// kSampleRate, plus the little conversions every part of the tool needs.

#include <cmath>
#include <cstddef>
#include <vector>

namespace Sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;

  explicit Stereo(std::size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t Frames() const { return left.size(); }
};

inline std::size_t SecondsToFrames(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Equal-tempered pitch, A4 (MIDI 69) at 440 Hz.
inline double MidiToHertz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

inline double DecibelsToGain(double decibels) {
  return std::pow(10.0, decibels / 20.0);
}

}  // namespace Sounds
