#pragma once
// The few filters the instruments need: a one-pole smoother and the RBJ cookbook biquads.

#include "signal.h"

namespace Sounds {

class OnePoleLowpass {
 public:
  explicit OnePoleLowpass(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double cutoffHz) { coefficient_ = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate); }
  float Process(float input) {
    state_ += coefficient_ * (input - state_);
    return static_cast<float>(state_);
  }

 private:
  double coefficient_ = 1.0;
  double state_ = 0.0;
};

class Biquad {
 public:
  static Biquad Lowpass(double cutoffHz, double q = 0.7071);
  static Biquad Highpass(double cutoffHz, double q = 0.7071);
  static Biquad Bandpass(double centreHz, double q);

  float Process(float input);
  void ProcessInPlace(Mono& samples) {
    for (float& sample : samples)
      sample = Process(sample);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// Both sides of a mix through the same low-pass (a Butterworth pair): tames the top end.
void LowpassStereo(Stereo& mix, double cutoffHz);

}  // namespace Sounds
