#pragma once
// The tool's instruments: each renders one note as a mono voice at its own level (peaks near
// `velocity`), from its start to the end of its release. Pitched voices take the note's
// frequency and how long it is held; struck ones ring out by themselves.

#include <cstdint>

#include "signal.h"

namespace Sounds {

// Wooden bar: three inharmonic modes (1, 3.9, 10.6) that die fast, the higher ones faster.
Mono Marimba(double hertz, double velocity);
// Two-operator FM tine: bright at the strike, mellowing as the modulation index falls.
Mono ElectricPiano(double hertz, double length, double velocity);
// Soft chord bed: detuned band-limited saws through a low-pass, slow in and out.
Mono Pad(double hertz, double length, double velocity, std::uint64_t seed);
// Round bass: a sine with a touch of the second and third harmonics.
Mono Bass(double hertz, double length, double velocity);
// FM bell with an inharmonic modulator (3.5:1), long ring.
Mono Bell(double hertz, double length, double velocity);
// Breathy lead: near-sine with late vibrato and a little filtered breath noise.
Mono Ocarina(double hertz, double length, double velocity, std::uint64_t seed);
// High filtered noise burst, a soft shaker hit.
Mono Shaker(double velocity, std::uint64_t seed);
// Brassy fanfare tone: a saw whose brightness swells in with the attack.
Mono Brass(double hertz, double length, double velocity);

}  // namespace Sounds
