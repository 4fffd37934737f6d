/*
 * Adds a room or a bouncing echo to a stereo mix in place. For the room, both channels are summed
 * into one input that feeds two networks of delay lines, one per side, whose outputs are then
 * blended according to the width. The delay lines start silent in each call but keep their
 * contents between passes, which is what lets a loop's end ring into its start. Wet signal is
 * gathered apart and added last, so every pass hears the same dry mix.
 */
#include "reverb.h"

#include <array>
#include <cstddef>

namespace Sounds {

namespace {

// Freeverb's tunings at 44.1 kHz.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
// Frames added to each delay on the right, so its first comb is 1139 long against 1116 on the
// left.
constexpr int kStereoSpread = 23;
// Combs build up level: at feedback 0.924 a steady input grows about 13 times in each, and eight
// are summed, so the input is scaled well down.
constexpr float kInputGain = 0.015f;

class Comb {
 public:
  explicit Comb(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  // The slot is read before it is overwritten, which makes the delay exactly the buffer's length.
  // The one-pole low-pass sits inside the feedback path, so highs lose more on each trip round;
  // feedback has to stay below 1 for the tail to die away.
  float Process(float input, float feedback, float damping) {
    const float output = buffer_[index_];
    filtered_ = output * (1.0f - damping) + filtered_ * damping;
    buffer_[index_] = input + filtered_ * feedback;
    index_ = (index_ + 1) % buffer_.size();
    return output;
  }

 private:
  Mono buffer_;
  std::size_t index_ = 0;
  float filtered_ = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  // Smears each input into a train of echoes: a single 1 comes out as -1 at once, then as 1, 0.5,
  // 0.25 and so on, one buffer length apart.
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    index_ = (index_ + 1) % buffer_.size();
    return delayed - input;
  }

 private:
  Mono buffer_;
  std::size_t index_ = 0;
};

class Side {
 public:
  explicit Side(int spread) {
    for (int length : kCombLengths)
      combs_.emplace_back(length + spread);
    for (int length : kAllPassLengths)
      allPasses_.emplace_back(length + spread);
  }
  float Process(float input, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& comb : combs_)
      sum += comb.Process(input, feedback, damping);
    for (AllPass& allPass : allPasses_)
      sum = allPass.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
};

// Runs the room over `passes` repetitions of the buffer and adds the wet signal of the last
// one; two passes give a looped buffer the tail its own end leaves in the room.
void Run(Stereo& mix, const ReverbSettings& settings, int passes) {
  Side left(0);
  Side right(kStereoSpread);
  // Room sizes 0..1 map to feedback 0.7..0.98, short of endless ringing; the default 0.8 gives
  // 0.924.
  const auto feedback = static_cast<float>(0.7 + 0.28 * settings.roomSize);
  const auto damping = static_cast<float>(settings.damping * 0.4);
  // Share of a side's own network, with wet2 the share of the opposite one. Width 1 gives wet and
  // 0; width 0 gives half of wet for both, so the sides come out equal.
  const auto wet1 = static_cast<float>(settings.wet * (0.5 + settings.width / 2.0));
  const auto wet2 = static_cast<float>(settings.wet * (0.5 - settings.width / 2.0));
  const std::size_t frames = mix.Frames();
  Stereo wet(frames);
  // Each pass overwrites the wet buffer, so earlier passes serve only to fill the delay lines.
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      const float input = (mix.left[i] + mix.right[i]) * kInputGain;
      const float outLeft = left.Process(input, feedback, damping);
      const float outRight = right.Process(input, feedback, damping);
      wet.left[i] = outLeft * wet1 + outRight * wet2;
      wet.right[i] = outRight * wet1 + outLeft * wet2;
    }
  }
  for (std::size_t i = 0; i < frames; ++i) {
    mix.left[i] += wet.left[i];
    mix.right[i] += wet.right[i];
  }
}

}  // namespace

void ApplyReverb(Stereo& mix, const ReverbSettings& settings) {
  Run(mix, settings, 1);
}

void ApplyLoopedReverb(Stereo& mix, const ReverbSettings& settings) {
  Run(mix, settings, 2);
}

// With a 0.25 s delay (11025 frames) and feedback 0.5, a left sample of 1 at frame 0 puts 0.5 on
// the right at 11025 and 0.25 on the left at 22050, each then scaled by wet. Echoes past the end
// are dropped, and a delay as long as the buffer adds nothing.
void ApplyPingPongDelay(Stereo& mix, double delaySeconds, double feedback, double wet) {
  const std::size_t delay = SecondsToFrames(delaySeconds);
  const std::size_t frames = mix.Frames();
  Stereo echo(frames);
  // Left echoes land on the right and back, each one quieter.
  for (std::size_t i = delay; i < frames; ++i) {
    echo.right[i] = static_cast<float>((mix.left[i - delay] + echo.left[i - delay]) * feedback);
    echo.left[i] = static_cast<float>((mix.right[i - delay] + echo.right[i - delay]) * feedback);
  }
  for (std::size_t i = 0; i < frames; ++i) {
    mix.left[i] += static_cast<float>(echo.left[i] * wet);
    mix.right[i] += static_cast<float>(echo.right[i] * wet);
  }
}

}  // namespace Sounds
