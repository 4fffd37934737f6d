// The sounds that ship under resources/Audio/ (made by tools/sounds) and the AudioManager
// template that plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_resources.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/testing/audio_test_world.h"
#include "ui/audio/ui_audio_components.h"

namespace {

using UiAudioTesting::SourceOf;

// Loads from the game's real resources folder instead of a temporary one. The component types are
// registered up front because the AudioManager template names them.
class ShippedSoundsTest : public testing::Test {
 protected:
  ShippedSoundsTest() {
    Engine::Application::SetResourcesFolder(GAME_RESOURCES_DIR);
    Engine::RegisterAudioComponents();
    RegisterUiAudioComponents();
  }
  // The resource cache and folder setting are global, so both are reset here to keep them from
  // leaking into later tests.
  ~ShippedSoundsTest() override {
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
  }

  Engine::Runtime runtime_;
};

// Largest absolute sample over all channels, in dB relative to full scale 1.0: a peak of 0.5 gives
// about -6 dB. The 1e-9 floor turns a silent clip into -180 dB instead of the logarithm of zero.
double PeakDb(const Engine::AudioClip& clip) {
  float peak = 0.0f;
  for (float sample : clip.Data())
    peak = std::max(peak, std::fabs(sample));
  return 20.0 * std::log10(std::max(peak, 1e-9f));
}

// Takes 10 times the logarithm of the mean square, which equals 20 times that of the root, so no
// square root is needed. A constant 0.1 has a mean square of 0.01 and gives -20 dB. The clip must
// hold at least one sample, since the sum is divided by their count.
double RmsDb(const Engine::AudioClip& clip) {
  double sum = 0.0;
  for (float sample : clip.Data())
    sum += static_cast<double>(sample) * sample;
  return 10.0 * std::log10(std::max(sum / static_cast<double>(clip.Data().size()), 1e-18));
}

// The left channel's jump from frame `from` to frame `to`.
float Jump(const Engine::AudioClip& clip, std::int64_t from, std::int64_t to) {
  // Samples are interleaved, so a frame's left value sits at frame times channels: frame 3 of a
  // stereo clip is index 6.
  const auto channels = static_cast<std::int64_t>(clip.Channels());
  return std::fabs(clip.Data()[static_cast<std::size_t>(to * channels)] -
                   clip.Data()[static_cast<std::size_t>(from * channels)]);
}

TEST_F(ShippedSoundsTest, EveryClipLoadsWithASaneLengthAndLevel) {
  // Each row gives an allowed range for length, peak and RMS level, so a sound can be remade
  // without touching the test as long as it stays inside.
  struct Case {
    const char* path;
    float minSeconds, maxSeconds;
    double minPeakDb, maxPeakDb;
    double minRmsDb, maxRmsDb;
  };
  // Effects peak near -3 dBFS (the frequent ones lower); music sits well under them.
  const Case cases[] = {
      {"Audio/down", 0.05f, 0.4f, -6.0, -2.0, -26.0, -12.0},
      {"Audio/click", 0.02f, 0.15f, -9.0, -3.0, -32.0, -14.0},
      {"Audio/disappear", 0.4f, 1.5f, -5.0, -1.5, -28.0, -12.0},
      {"Audio/win", 1.0f, 3.0f, -5.0, -1.5, -26.0, -10.0},
      {"Audio/music_home", 20.0f, 40.0f, -12.0, -6.0, -30.0, -16.0},
      {"Audio/music_game", 20.0f, 40.0f, -12.0, -6.0, -30.0, -16.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto* clip = Engine::Resources::Load<Engine::AudioClip>(c.path);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->Length(), c.minSeconds);
    EXPECT_LE(clip->Length(), c.maxSeconds);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_GE(PeakDb(*clip), c.minPeakDb);
    EXPECT_LE(PeakDb(*clip), c.maxPeakDb);
    EXPECT_GE(RmsDb(*clip), c.minRmsDb);
    EXPECT_LE(RmsDb(*clip), c.maxRmsDb);
  }
}

TEST_F(ShippedSoundsTest, EffectsEndInSilence) {
  for (const char* path : {"Audio/down", "Audio/click", "Audio/disappear", "Audio/win"}) {
    SCOPED_TRACE(path);
    const auto* clip = Engine::Resources::Load<Engine::AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    const auto data = clip->Data();
    // Counts samples, not frames: 64 cover 32 frames of a stereo clip. The min keeps the unsigned
    // subtraction below from wrapping on a clip shorter than that.
    const std::size_t tail = std::min<std::size_t>(data.size(), 64);
    for (std::size_t i = data.size() - tail; i < data.size(); ++i)
      EXPECT_LT(std::fabs(data[i]), 0.01f);
  }
}

TEST_F(ShippedSoundsTest, MusicLoopsWithoutASeam) {
  for (const char* path : {"Audio/music_home", "Audio/music_game"}) {
    SCOPED_TRACE(path);
    const auto* clip = Engine::Resources::Load<Engine::AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Channels(), 2);
    const std::int64_t frames = clip->Samples();
    // Loop points on whole beats: 80 bpm (home) and 96 bpm (game) both divide the length evenly.
    EXPECT_EQ(frames % 44100, 0) << "whole seconds";
    // The jump from the last frame back to the first is no bigger than ordinary neighbours'.
    std::vector<float> jumps;
    // Starts at 1 so that i - 1 is a valid frame, and looks at one neighbouring pair in seven to
    // keep the list and its sort small.
    for (std::int64_t i = 1; i < frames; i += 7)
      jumps.push_back(Jump(*clip, i - 1, i));
    std::sort(jumps.begin(), jumps.end());
    // The 99th percentile, not the maximum, so a few sharp attacks in the music can't excuse a
    // click at the seam. With 1000 jumps this is index 990, leaving nine larger ones.
    const float ordinary = jumps[jumps.size() * 99 / 100];
    EXPECT_LE(Jump(*clip, frames - 1, 0), ordinary);
    // A silent first frame could make the seam check pass without proving anything, so some signal
    // is required there.
    EXPECT_GT(std::fabs(clip->Data()[0]) + std::fabs(clip->Data()[1]), 1e-4f) << "music sounds at the seam";
  }
}

TEST_F(ShippedSoundsTest, TheManagerTemplateStartsTheMusicAndKeepsThreeSwitches) {
  // Clears stored preferences first, since a volume saved under one of the players' keys could
  // otherwise change what starts.
  Engine::Preferences::Default().DeleteAll();
  auto owned = std::make_unique<Engine::NullAudioDevice>(48000, 0.1);
  // Keep the raw pointer before the move: the audio system owns the device from the next line on,
  // and the pointer is valid only while audio lives.
  Engine::NullAudioDevice* device = owned.get();
  Engine::AudioSystem audio(runtime_, std::move(owned));
  const auto* original = Engine::Resources::Load<Engine::SceneObject>("Audio/AudioManager");
  ASSERT_NE(original, nullptr);
  // Instantiating the template is all the test does to start the music; Ins must then find the new
  // manager.
  Engine::Instantiate(*original);
  AudioManager* manager = AudioManager::Ins();
  ASSERT_NE(manager, nullptr);
  const AudioPlayer* music = manager->MusicPlayer.Get();
  const AudioPlayer* sfx = manager->SfxPlayer.Get();
  const AudioPlayer* voice = manager->VoicePlayer.Get();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(sfx, nullptr);
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(music->saveKey, "MusicVol");
  EXPECT_EQ(sfx->saveKey, "SfxVol");
  EXPECT_EQ(voice->saveKey, "VoiceVol");
  EXPECT_TRUE(SourceOf(music).Loop());
  EXPECT_FALSE(SourceOf(sfx).Loop());

  // The music starts by itself, looping.
  ASSERT_EQ(device->PlayEvents().size(), 1u);
  EXPECT_EQ(device->PlayEvents()[0].clip, "music_home");
  EXPECT_TRUE(device->PlayEvents()[0].loop);
  // Four frames of 0.25 s advance one second, far less than the track's minimum of 20 s.
  runtime_.RunFrames(4, 0.25f);
  EXPECT_TRUE(SourceOf(music).IsPlaying());

  // An empty list would let the loop below pass without checking a single track.
  ASSERT_FALSE(manager->MusicList.empty());
  for (const std::string& track : manager->MusicList)
    EXPECT_NE(Engine::Resources::Load<Engine::AudioClip>(track), nullptr) << track;
  for (const char* effect : {"Audio/down", "Audio/disappear", "Audio/win", "Audio/click"}) {
    // Drops the music's start and earlier effects, so the count of one belongs to this effect
    // alone.
    device->ClearPlayEvents();
    AudioManager::PlaySfx(effect);
    ASSERT_EQ(device->PlayEvents().size(), 1u) << effect;
    EXPECT_TRUE(device->PlayEvents()[0].oneShot);
  }
}

}  // namespace
