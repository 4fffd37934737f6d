#pragma once
// Amplitude envelopes, evaluated at a time in seconds since the note began.

#include <algorithm>
#include <cmath>

namespace Sounds {

// Attack, decay to a sustain level, release after the note's length. Segments are smooth
// (raised-cosine attack, exponential decay and release) so no envelope clicks.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.1;

  // The level at t for a note held `length` seconds; 0 once the release has run out.
  double At(double t, double length) const {
    if (t < 0.0) return 0.0;
    const double held = Held(std::min(t, length));
    if (t <= length) return held;
    const double since = t - length;
    if (since >= release) return 0.0;
    // Exponential fall that still reaches exactly zero at the end of the release.
    const double fall = std::exp(-5.0 * since / release);
    const double end = std::exp(-5.0);
    return held * (fall - end) / (1.0 - end);
  }
  // How long a note of `length` seconds sounds in all.
  double Total(double length) const { return length + release; }

 private:
  double Held(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(3.14159265358979323846 * t / attack);
    const double intoDecay = t - attack;
    return sustain + (1.0 - sustain) * std::exp(-intoDecay / std::max(decay, 1e-6));
  }
};

// A struck sound's fall: a short raised-cosine onset, then exponential decay with time
// constant `decay` seconds.
inline double Strike(double t, double onset, double decay) {
  if (t < 0.0) return 0.0;
  const double rise = t < onset ? 0.5 - 0.5 * std::cos(3.14159265358979323846 * t / onset) : 1.0;
  return rise * std::exp(-t / decay);
}

}  // namespace Sounds
