/*
 * Turns a frequency and a Q into second-order filter coefficients, then runs samples one at a time
 * through the resulting difference equation. A Biquad remembers its last two inputs and outputs,
 * so samples must arrive in order. Each separate signal needs its own instance, which is why the
 * stereo helper builds two.
 */
#include "filters.h"

namespace Sounds {

namespace {
struct Angles {
  double cosine;
  double alpha;
};
Angles AnglesOf(double hertz, double q) {
  const double omega = 2.0 * kPi * hertz / kSampleRate;
  return {std::cos(omega), std::sin(omega) / (2.0 * q)};
}
}  // namespace

// Dividing by a0 here lets Process leave that term out. a0 is 1 + alpha, above zero for a positive
// q and a frequency below half the sample rate.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::Lowpass(double cutoffHz, double q) {
  const auto [c, alpha] = AnglesOf(cutoffHz, q);
  return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::Highpass(double cutoffHz, double q) {
  const auto [c, alpha] = AnglesOf(cutoffHz, q);
  return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::Bandpass(double centreHz, double q) {
  const auto [c, alpha] = AnglesOf(centreHz, q);
  // Constant 0 dB peak gain.
  return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

float Biquad::Process(float input) {
  const double x = input;
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older sample shifts first; the other way round, both slots would hold the new input.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void LowpassStereo(Stereo& mix, double cutoffHz) {
  Biquad left = Biquad::Lowpass(cutoffHz);
  Biquad right = Biquad::Lowpass(cutoffHz);
  left.ProcessInPlace(mix.left);
  right.ProcessInPlace(mix.right);
}

}  // namespace Sounds
