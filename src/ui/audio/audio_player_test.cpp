/*
 * Checks AudioPlayer against a real AudioSource: the volume it starts with and stores, how it
 * starts clips, and how the advert mute differs from switching off. Most tests make a player with
 * NewPlayer, whose last argument makes the source loop, as the music does. Play events are
 * recorded when Play is called, but the mix moves on only with a stepped frame, so Heard() is read
 * after a step. The clips have different levels, which lets the sum tell which of them sound.
 */
#include "ui/audio/audio_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "ui/audio/testing/audio_test_world.h"

namespace {

using Engine::Preferences;
using UiAudioTesting::kFrame;
using UiAudioTesting::SourceOf;

class AudioPlayerTest : public UiAudioTesting::AudioTestWorld {};

TEST_F(AudioPlayerTest, StartsAtTheStoredVolumeOrItsDefault) {
  struct Case {
    const char* name;
    // No value means that nothing is written to the store, which differs from a stored 0, a player
    // switched off.
    std::optional<float> stored;
    float defaultVolume;
    float expected;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, 1.0f, 1.0f},
      {"switched off", 0.0f, 1.0f, 0.0f},
      {"half", 0.5f, 1.0f, 0.5f},
      {"nothing stored, other default", std::nullopt, 0.25f, 0.25f},
      {"stored beats the default", 1.0f, 0.25f, 1.0f},
      {"a damaged store falls back", std::numeric_limits<float>::quiet_NaN(), 0.75f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one key, so the value stored by the row before has to go first.
    Preferences::Default().DeleteAll();
    if (c.stored) Preferences::Default().SetFloat("SfxVol", *c.stored);
    Engine::SceneObject* object = Engine::SceneObject::Create("Sfx");
    object->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    // Awake waits while the object is inactive. The key and the default volume can then be set
    // before SetActive(true) lets Awake read them; on an active object it would run inside
    // AddComponent with the initial "Vol" and 1.
    object->SetActive(false);
    auto* player = object->AddComponent<AudioPlayer>();
    player->saveKey = "SfxVol";
    player->defalutVol = c.defaultVolume;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(player->Vol(), c.expected);
    EXPECT_FLOAT_EQ(SourceOf(player).Volume(), c.expected);
  }
}

TEST_F(AudioPlayerTest, EachPlayerKeepsItsVolumeUnderItsOwnKey) {
  AudioPlayer* music = NewPlayer("Music", "MusicVol", true);
  AudioPlayer* sfx = NewPlayer("Sfx", "SfxVol");
  AudioPlayer* voice = NewPlayer("Voice", "VoiceVol");
  music->SetVol(0.0f);
  sfx->SetVol(1.0f);
  voice->SetVol(0.5f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("MusicVol", -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("SfxVol", -1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("VoiceVol", -1.0f), 0.5f);
  // "Vol" is the key a player starts with, so its absence shows that all three wrote under their
  // own.
  EXPECT_FALSE(Preferences::Default().HasKey("Vol"));
  EXPECT_FLOAT_EQ(SourceOf(music).Volume(), 0.0f);
  EXPECT_FLOAT_EQ(SourceOf(voice).Volume(), 0.5f);
}

TEST_F(AudioPlayerTest, AVolumeSwitchedOffIsStillOffAfterARestart) {
  NewPlayer("Music", "MusicVol", true)->SetVol(0.0f);
  // SetVol changes the preferences in memory only, so they must be saved before the reload can
  // find the 0.
  ASSERT_TRUE(Preferences::Default().Save());
  Preferences::Default().Load(preferencesFolder_);  // what the next start reads
  EXPECT_FLOAT_EQ(NewPlayer("Music", "MusicVol", true)->Vol(), 0.0f);
}

TEST_F(AudioPlayerTest, ANonFiniteVolumeIsRefused) {
  AudioPlayer* sfx = NewPlayer("Sfx", "SfxVol");
  // A value other than the default of 1, so the checks below can tell "kept" from "reset".
  sfx->SetVol(0.5f);
  Engine::LogCapture log;
  sfx->SetVol(std::numeric_limits<float>::infinity());
  EXPECT_TRUE(log.Contains("refused"));
  EXPECT_FLOAT_EQ(sfx->Vol(), 0.5f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("SfxVol"), 0.5f);
}

TEST_F(AudioPlayerTest, EffectsOverlapAsOneShots) {
  WriteClip("Audio/down", 0.25f, 0.5f);
  WriteClip("Audio/disappear", 0.125f, 0.5f);
  AudioPlayer* sfx = NewPlayer("Sfx", "SfxVol");
  sfx->Play("Audio/down");
  // The first clip lasts 0.5 s and is still sounding when the second starts a frame later.
  runtime_.Step(kFrame);
  sfx->Play("Audio/disappear");
  runtime_.Step(kFrame);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[0].clip, "down");
  EXPECT_EQ(Played()[1].clip, "disappear");
  EXPECT_TRUE(Played()[0].oneShot);
  EXPECT_TRUE(Played()[1].oneShot);
  // 0.25 and 0.125 add up to 0.375. Had the second clip replaced the first, 0.125 would be heard.
  EXPECT_NEAR(Heard(), 0.375f, 1e-3f) << "both sound at once";
}

TEST_F(AudioPlayerTest, PlayDoesNothingWhenThereIsNothingToHear) {
  WriteClip("Audio/down", 0.25f, 0.5f);
  struct Case {
    const char* name;
    float volume;
    const char* path;
  };
  // -0.5 is finite, so SetVol accepts it and it is Play that has to stay silent. The last two rows
  // have the volume up and fail on the path instead.
  const Case cases[] = {
      {"switched off", 0.0f, "Audio/down"},
      {"below zero", -0.5f, "Audio/down"},
      {"a path with no clip", 1.0f, "Audio/nothing"},
      {"an empty path", 1.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioPlayer* sfx = NewPlayer("Sfx", "SfxVol");
    sfx->SetVol(c.volume);
    // Starts after SetVol, so the captured lines can come only from the two Play calls.
    Engine::LogCapture log;
    sfx->Play(c.path);
    // Goes straight to the clip form of Play, which does its own null check.
    sfx->Play(static_cast<const Engine::AudioClip*>(nullptr));
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(log.Lines().empty()) << "a missing sound is no error";
  }
}

TEST_F(AudioPlayerTest, MusicReplacesTheRunningTrackAndLoops) {
  WriteClip("Audio/music_home", 0.25f, 1.0f);
  WriteClip("Audio/music_game", 0.5f, 1.0f);
  AudioPlayer* music = NewPlayer("Music", "MusicVol", true);
  music->Play("Audio/music_home");
  runtime_.RunFrames(12, kFrame);  // past the end of the 1 s track
  EXPECT_TRUE(SourceOf(music).IsPlaying()) << "a looping track goes on";
  EXPECT_NEAR(Heard(), 0.25f, 1e-3f);
  music->Play("Audio/music_game");
  runtime_.Step(kFrame);
  // Two events for two Play calls: the track wrapping round in between is not reported as a new
  // start.
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_EQ(Played()[1].clip, "music_game");
  EXPECT_TRUE(Played()[1].loop);
  EXPECT_FALSE(Played()[1].oneShot);
  EXPECT_EQ(SourceOf(music).Clip()->Name(), "music_game");
  // Both tracks together would give 0.75.
  EXPECT_NEAR(Heard(), 0.5f, 1e-3f) << "the old track stopped";
  EXPECT_EQ(device_->Mixer().VoiceCount(), 1);
}

TEST_F(AudioPlayerTest, ATrackSwitchedOffRunsOnSilentlyAndIsHeardAgain) {
  WriteClip("Audio/music_home", 0.25f, 1.0f);
  AudioPlayer* music = NewPlayer("Music", "MusicVol", true);
  music->Play("Audio/music_home");
  runtime_.Step(kFrame);
  music->SetVol(0.0f);
  runtime_.RunFrames(3, kFrame);
  EXPECT_FLOAT_EQ(Heard(), 0.0f);
  EXPECT_TRUE(SourceOf(music).IsPlaying());
  music->Play("Audio/music_home");  // no-op while off: the track keeps its place
  EXPECT_EQ(Played().size(), 1u);
  // Four frames have run since the track started, one heard and three silent, which makes 0.5 s at
  // 0.125 s a frame. A restarted track would be back at 0.
  EXPECT_FLOAT_EQ(SourceOf(music).Time(), 0.5f);
  music->SetVol(1.0f);
  runtime_.Step(kFrame);
  EXPECT_NEAR(Heard(), 0.25f, 1e-3f);
}

TEST_F(AudioPlayerTest, AnAdvertMuteSilencesWithoutStoringAnything) {
  WriteClip("Audio/music_home", 0.25f, 1.0f);
  AudioPlayer* music = NewPlayer("Music", "MusicVol", true);
  // Puts the key into the store, since Awake only reads it. The checks below would otherwise get
  // the fallback of -1.
  music->SetVol(1.0f);
  music->Play("Audio/music_home");
  runtime_.Step(kFrame);
  music->MuteForAdvert(true);
  runtime_.Step(kFrame);
  EXPECT_FLOAT_EQ(Heard(), 0.0f);
  EXPECT_TRUE(music->IsMutedForAdvert());
  EXPECT_FLOAT_EQ(music->Vol(), 1.0f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("MusicVol", -1.0f), 1.0f);
  music->MuteForAdvert(false);
  runtime_.Step(kFrame);
  // The track is heard again without another Play, because the mute never stopped it.
  EXPECT_NEAR(Heard(), 0.25f, 1e-3f);
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("MusicVol", -1.0f), 1.0f);
}

TEST_F(AudioPlayerTest, APlayerWithoutASourcePlaysNothing) {
  WriteClip("Audio/down", 0.25f, 0.5f);
  Engine::SceneObject* object = Engine::SceneObject::Create("Lonely");
  // Must be listening before AddComponent: the object is active, so Awake runs inside that call
  // and logs the missing source there.
  Engine::LogCapture log;
  auto* player = object->AddComponent<AudioPlayer>();
  EXPECT_TRUE(log.Contains("no AudioSource"));
  EXPECT_EQ(player->Source(), nullptr);
  player->Play("Audio/down");
  // With no source to set, the volume is still kept and stored. This call and the next check that
  // the missing source is skipped.
  player->SetVol(0.5f);
  player->MuteForAdvert(true);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
