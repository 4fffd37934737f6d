/*
 * Drives a mixer by hand on one thread, with no device behind it: a test starts voices, pulls a
 * few frames of output and compares the floats. Voices and the clock move only when frames are
 * mixed, so the order of mixing, changing and checking is part of each expectation. Clips are tiny
 * buffers made in code; those still waiting for their samples are published from the test itself,
 * between two mixes.
 */
#include "engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log.h"

namespace Engine {
namespace {

// At 1000 Hz one output frame is one millisecond. A clip at the same rate and pitch 1 moves one
// clip frame per output frame, so the expected values are its samples unchanged, and n / kRate is
// the time of frame n.
constexpr int kRate = 1000;

// A flat clip sounds the same at every position, so tests of volume and summing need not care how
// far a voice has come.
std::unique_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int rate = kRate) {
  return AudioClip::Create("constant", channels, rate,
                           std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

// The samples are interleaved: with two channels, four values make two frames.
std::unique_ptr<AudioClip> Ramp(std::vector<float> samples, int channels = 1, int rate = kRate) {
  return AudioClip::Create("ramp", channels, rate, std::move(samples));
}

class AudioMixerTest : public testing::Test {
 protected:
  // Interleaved stereo.
  std::vector<float> Mix(int frames) {
    // The output is clamped to -1..1, so -99 can't come out of a mix. A sample that was left
    // unwritten, or added to instead of overwritten, fails the comparison.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, -99.0f);
    mixer.Mix(out.data(), frames);
    return out;
  }
  // Moves the mixer on just as Mix does, so two calls in a row hear two successive stretches.
  std::vector<float> Left(int frames) {
    const std::vector<float> out = Mix(frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < out.size(); i += 2)
      left.push_back(out[i]);
    return left;
  }

  AudioMixer mixer{kRate};
};

TEST_F(AudioMixerTest, SilenceWithoutVoices) {
  EXPECT_EQ(Mix(3), std::vector<float>(6, 0.0f));
}

TEST_F(AudioMixerTest, MonoGoesToBothSidesAndStereoKeepsItsSides) {
  const auto mono = Ramp({0.1f, 0.2f});
  const auto stereo = Ramp({0.5f, -0.5f, 0.25f, -0.25f}, 2);
  mixer.Start({.clip = mono.get()});
  // Two frames use up the mono clip, so the stereo clip below is heard alone.
  EXPECT_EQ(Mix(2), (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f}));
  mixer.Start({.clip = stereo.get()});
  // The clip holds two frames; the third asked for must be silence.
  EXPECT_EQ(Mix(3), (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f, 0.0f, 0.0f}));
}

TEST_F(AudioMixerTest, VoicesSumAndScaleAndTheSumIsClamped) {
  const auto clip = Constant(0.5f, 10);
  // The clip is left out of the rows and filled in by the loop. Each voice gives 0.5 times its
  // factors: in the master row 0.5 + 0.5 = 1.0, times 0.25 is 0.25. In the last row the volume
  // itself is cut to 1, giving 0.5; clamping only the sum (4 * 0.5 = 2) would give 1.
  const struct {
    const char* name;
    std::vector<VoiceStart> voices;
    float master;
    float expected;
  } cases[] = {
      {"one voice", {{.ownerVolume = 1.0f}}, 1.0f, 0.5f},
      {"owner volume", {{.ownerVolume = 0.5f}}, 1.0f, 0.25f},
      {"owner volume times scale", {{.ownerVolume = 0.5f, .scale = 0.5f}}, 1.0f, 0.125f},
      {"two voices sum", {{.ownerVolume = 0.5f}, {.ownerVolume = 1.0f}}, 1.0f, 0.75f},
      {"master volume", {{}, {}}, 0.25f, 0.25f},
      {"sum above one is clamped", {{}, {}, {}}, 1.0f, 1.0f},
      {"volume above one is clamped", {{.ownerVolume = 4.0f}}, 1.0f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A mixer for each row: after one mixed frame the ten-frame voices of the row before would
    // still be sounding.
    AudioMixer fresh(kRate);
    fresh.SetMasterVolume(c.master);
    for (VoiceStart voice : c.voices) {
      voice.clip = clip.get();
      EXPECT_NE(fresh.Start(voice), 0u);
    }
    std::vector<float> out(2);
    fresh.Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[1], c.expected);
  }
}

TEST_F(AudioMixerTest, ResamplesByInterpolationAndPitch) {
  const auto halfRate = Ramp({0.0f, 0.5f, 1.0f}, 1, kRate / 2);
  mixer.Start({.clip = halfRate.get()});
  // A 500 Hz clip moves half a clip frame per output frame: positions 0, 0.5, 1, 1.5, 2 and 2.5.
  // The last has no following sample to blend with, so 1.0 is held. The voice then stands at its
  // end and adds nothing to the next check.
  EXPECT_EQ(Left(6), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));

  const auto clip = Ramp({0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
  mixer.Start({.clip = clip.get(), .pitch = 2.0f});
  // Pitch 2 reads positions 0, 2 and 4; the next would be 6, the end of the clip.
  EXPECT_EQ(Left(4), (std::vector<float>{0.0f, 0.2f, 0.4f, 0.0f}));
}

TEST_F(AudioMixerTest, OneShotEndsAndALoopWrapsAround) {
  const auto clip = Ramp({0.1f, 0.2f, 0.3f});
  const VoiceId once = mixer.Start({.clip = clip.get()});
  // Scale 0 lets the loop move on without being heard, so the output below is the one-shot alone.
  const VoiceId looping = mixer.Start({.clip = clip.get(), .scale = 0.0f, .loop = true});
  EXPECT_EQ(Left(5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
  EXPECT_FALSE(mixer.IsPlaying(once));
  // The position is gone as soon as the voice runs out, before anything is reaped.
  EXPECT_FALSE(mixer.Position(once).has_value());
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_DOUBLE_EQ(*mixer.Position(looping), 2.0 / kRate);  // 5 frames into a 3-frame loop

  mixer.SetLoop(looping, false);
  // The loop stands at frame 2 of 3, so without looping a single frame brings it to the end.
  Mix(1);
  EXPECT_FALSE(mixer.IsPlaying(looping));
  // Both voices have run out but still hold their slots until they are reaped.
  EXPECT_EQ(mixer.VoiceCount(), 2);
  mixer.ReapFinished();
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioMixerTest, OwnersStopPauseAndTurnDownAllTheirVoices) {
  const auto clip = Constant(0.25f, 100);
  const VoiceId a1 = mixer.Start({.clip = clip.get(), .owner = 1});
  const VoiceId a2 = mixer.Start({.clip = clip.get(), .owner = 1});
  const VoiceId b = mixer.Start({.clip = clip.get(), .owner = 2});
  EXPECT_FLOAT_EQ(Left(1)[0], 0.75f);

  mixer.SetOwnerVolume(1, 0.5f);
  // Owner 1 now gives 2 * 0.125 and owner 2 still gives 0.25.
  EXPECT_FLOAT_EQ(Left(1)[0], 0.5f);

  mixer.SetOwnerPaused(1, true);
  EXPECT_FALSE(mixer.IsOwnerPlaying(1));
  EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
  // Read when one frame has already been mixed in the pause; ten more must not change it.
  const double held = *mixer.Position(a1);
  Mix(10);
  EXPECT_DOUBLE_EQ(*mixer.Position(a1), held);
  mixer.SetOwnerPaused(1, false);
  EXPECT_TRUE(mixer.IsOwnerPlaying(1));

  mixer.StopOwner(1);
  EXPECT_FALSE(mixer.IsPlaying(a1));
  EXPECT_FALSE(mixer.IsPlaying(a2));
  EXPECT_TRUE(mixer.IsPlaying(b));
  EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
}

TEST_F(AudioMixerTest, ListenerPauseHoldsEveryVoiceButTheClockRuns) {
  const auto clip = Constant(0.5f, 100);
  const VoiceId voice = mixer.Start({.clip = clip.get()});
  Mix(10);
  mixer.SetPaused(true);
  EXPECT_EQ(Mix(5), std::vector<float>(10, 0.0f));
  EXPECT_DOUBLE_EQ(*mixer.Position(voice), 10.0 / kRate);
  // Ten frames were heard and five were paused: the voice stays at frame 10 while the clock
  // reaches 15.
  EXPECT_DOUBLE_EQ(mixer.Time(), 15.0 / kRate);
  // Unlike an owner's pause, a pause of the whole mix leaves the voice counted as playing.
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.SetPaused(false);
  EXPECT_FLOAT_EQ(Left(1)[0], 0.5f);
}

TEST_F(AudioMixerTest, StartAtAnOffsetAndSeek) {
  const auto clip = Ramp({0.0f, 0.1f, 0.2f, 0.3f});
  // 2 / kRate seconds is frame 2, whose sample is 0.2.
  const VoiceId voice = mixer.Start({.clip = clip.get(), .startSeconds = 2.0 / kRate});
  EXPECT_FLOAT_EQ(Left(1)[0], 0.2f);
  mixer.Seek(voice, 1.0 / kRate);
  EXPECT_FLOAT_EQ(Left(1)[0], 0.1f);
  mixer.Seek(voice, 99.0);  // past the end: runs out
  Mix(1);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, RefusesNullClipsAndVoicesBeyondTheLimit) {
  EXPECT_EQ(mixer.Start({}), 0u);
  const auto clip = Constant(0.0f, 10);
  // Silent voices take up slots like others, so the clip's level doesn't matter here.
  for (int i = 0; i < AudioMixer::kMaxVoices; ++i)
    ASSERT_NE(mixer.Start({.clip = clip.get()}), 0u);
  // Created after the slots are filled, so it captures only what the refused start logs.
  LogCapture log;
  EXPECT_EQ(mixer.Start({.clip = clip.get()}), 0u);
  EXPECT_TRUE(log.Contains("voices are sounding"));
  // Once the voices run out and are reaped their slots are free again.
  Mix(10);
  mixer.ReapFinished();
  EXPECT_NE(mixer.Start({.clip = clip.get()}), 0u);
}

TEST_F(AudioMixerTest, AClipFreedWhileItSoundsEndsCleanly) {
  auto clip = Constant(0.5f, 4);
  const VoiceId voice = mixer.Start({.clip = clip.get()});
  // The voice shares the samples, so it plays its four frames to the end without the clip.
  clip.reset();
  EXPECT_EQ(Left(5), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.0f}));
  EXPECT_FALSE(mixer.IsPlaying(voice));
  mixer.ReapFinished();
}

// A clip whose samples a decode elsewhere publishes later.
struct PendingClip {
  explicit PendingClip(int channels = 1)
      : samples(std::make_shared<AudioClipSamples>(channels, kRate)),
        clip(AudioClip::CreatePending("pending", samples)) {}
  void Publish(std::vector<float> values) {
    AudioClipData data;
    // Counted before the move below, after which the size of values can't be relied on. Six values
    // on two channels would be three frames.
    data.frames = static_cast<std::int64_t>(values.size()) / samples->Channels();
    data.samples = std::move(values);
    samples->Publish(std::move(data));
  }
  // Declared before clip because members are initialised in this order and clip is made from it.
  std::shared_ptr<AudioClipSamples> samples;
  std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioMixerTest, AVoiceOnSamplesStillComingWaitsSilentlyAtItsStart) {
  PendingClip pending;
  ASSERT_NE(pending.clip, nullptr);
  const VoiceId voice = mixer.Start({.clip = pending.clip.get(), .ownerVolume = 0.5f});
  EXPECT_EQ(Left(3), (std::vector<float>(3, 0.0f)));
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "it sounds as far as the game can tell";
  EXPECT_DOUBLE_EQ(mixer.Position(voice).value_or(-1.0), 0.0) << "nothing was skipped while waiting";
  pending.Publish({0.2f, 0.4f, 0.6f});
  // The first sample is heard now, not skipped for the three silent frames. Each value is halved
  // by the owner's volume, and the fourth frame lies past the end.
  EXPECT_EQ(Left(4), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f}));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, PlacesAskedForBeforeTheLengthIsKnownAreClampedOnceItIs) {
  // The place is asked for in seconds while the clip has no length yet. Frame 1 of the three-frame
  // clip leaves 0.2 and 0.3 to hear; 99 seconds lies past the end and leaves nothing.
  const struct {
    const char* name;
    double startSeconds;
    double seekSeconds;  // negative: no seek
    std::vector<float> heard;
  } cases[] = {
      {"start inside", 1.0 / kRate, -1.0, {0.2f, 0.3f, 0.0f}},
      {"seek inside", 0.0, 2.0 / kRate, {0.3f, 0.0f, 0.0f}},
      {"start past the end", 99.0, -1.0, {0.0f, 0.0f, 0.0f}},
      {"seek past the end", 0.0, 99.0, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PendingClip pending;
    const VoiceId voice = mixer.Start({.clip = pending.clip.get(), .startSeconds = c.startSeconds});
    if (c.seekSeconds >= 0.0) mixer.Seek(voice, c.seekSeconds);
    // Mixing while the samples are still missing must not move the place that was asked for.
    Mix(2);
    pending.Publish({0.1f, 0.2f, 0.3f});
    EXPECT_EQ(Left(3), c.heard);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.ReapFinished();
  }
}

TEST_F(AudioMixerTest, SamplesThatNeverDecodedEndTheVoiceInSilence) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    PendingClip pending(2);
    const VoiceId voice = mixer.Start({.clip = pending.clip.get(), .loop = loop});
    // Empty data has no frames. A looping voice has nothing to wrap around to, so it must end just
    // as the other does.
    pending.samples->Publish({});
    EXPECT_EQ(Mix(2), (std::vector<float>(4, 0.0f)));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.ReapFinished();
  }
}

TEST_F(AudioMixerTest, ToldOfEveryStart) {
  std::vector<AudioPlayEvent> events;
  mixer.SetPlayListener([&events](const AudioPlayEvent& event) { events.push_back(event); });
  const auto clip = Constant(0.5f, 100);
  // Moves the clock to 250 / 1000 = 0.25 s, so the recorded time can't be mistaken for the default
  // of 0.
  Mix(250);
  mixer.Start({.clip = clip.get(), .ownerVolume = 0.5f, .scale = 0.5f, .oneShot = true, .sourceName = "Sfx"});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].clip, "constant");
  EXPECT_EQ(events[0].source, "Sfx");
  EXPECT_DOUBLE_EQ(events[0].time, 0.25);
  // Owner volume times scale, 0.5 * 0.5; the clip's own level of 0.5 is not part of it.
  EXPECT_FLOAT_EQ(events[0].volume, 0.25f);
  EXPECT_TRUE(events[0].oneShot);
  EXPECT_FALSE(events[0].loop);
}

}  // namespace
}  // namespace Engine
