/*
 * Drives AudioManager with real AudioPlayer components and checks what the sources were told to
 * play, what is heard and what is stored. NewManager builds the scene for most tests: a manager,
 * its three players and a list of two tracks. Played() gives the play events so far, while Heard()
 * gives the level of the mix and is read after a stepped frame. The advert tests call
 * VideoPlayStart and VideoPlayCancel in the order an advert would.
 */
#include "ui/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/platform/preferences.h"
#include "ui/audio/testing/audio_test_world.h"

namespace {

using Engine::Preferences;
using UiAudioTesting::kFrame;
using UiAudioTesting::SourceOf;

class AudioManagerTest : public UiAudioTesting::AudioTestWorld {
 protected:
  // The two numbers are the clip's level and its length in seconds. The two tracks differ in
  // level, and both are louder than the limit used after an advert.
  AudioManagerTest() {
    WriteClip("Audio/music_home", 0.25f, 1.0f);
    WriteClip("Audio/music_game", 0.5f, 1.0f);
    WriteClip("Audio/down", 0.125f, 0.25f);
  }

  // A manager with its three players, the music at `musicVolume` (stored, as a restart finds it).
  AudioManager* NewManager(float musicVolume) {
    // Stored before the player is made, because AudioPlayer reads its volume once, in Awake.
    Preferences::Default().SetFloat("MusicVol", musicVolume);
    music = NewPlayer("Music", "MusicVol", true);
    sfx = NewPlayer("Sfx", "SfxVol");
    AudioManager* manager = Engine::SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    manager->MusicPlayer = Engine::Handle<AudioPlayer>(music);
    manager->SfxPlayer = Engine::Handle<AudioPlayer>(sfx);
    // No test looks at the voice player, so it gets no pointer in the fixture.
    manager->VoicePlayer = Engine::Handle<AudioPlayer>(NewPlayer("Voice", "VoiceVol"));
    manager->MusicList = {"Audio/music_home", "Audio/music_game"};
    return manager;
  }

  AudioPlayer* music = nullptr;
  AudioPlayer* sfx = nullptr;
};

TEST_F(AudioManagerTest, TheNewestManagerIsTheOneReached) {
  EXPECT_EQ(AudioManager::Ins(), nullptr);
  AudioManager* manager = NewManager(1.0f);
  EXPECT_EQ(AudioManager::Ins(), manager);
  Engine::DestroyImmediate(&manager->GetSceneObject());
  EXPECT_EQ(AudioManager::Ins(), nullptr);
}

TEST_F(AudioManagerTest, PlaySfxPlaysOnTheEffectPlayerOnly) {
  AudioManager::PlaySfx("Audio/down");  // no manager yet: nothing, and no crash
  EXPECT_TRUE(Played().empty());
  NewManager(1.0f);
  AudioManager::PlaySfx("Audio/down");
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, "down");
  EXPECT_EQ(Played()[0].source, "Sfx");
  EXPECT_TRUE(Played()[0].oneShot);
}

TEST_F(AudioManagerTest, RandomMusicPicksEveryTrackOfTheList) {
  AudioManager* manager = NewManager(1.0f);
  // A fixed seed makes the 200 picks the same on each run, so the counts below cannot fail by
  // chance.
  Engine::Random::Global().Seed(7);
  std::map<std::string, int> picked;
  for (int i = 0; i < 200; ++i) {
    manager->PlayRandomMusic();
    // A looping source keeps the track as its clip, so the pick can be read back without stepping
    // a frame.
    ++picked[SourceOf(music).Clip()->Name()];
  }
  ASSERT_EQ(picked.size(), 2u) << "only tracks of the list, and both of them";
  // An even pick gives about 100 of each, and 70 leaves room for chance. A wrong clip name fails
  // here too, since the map would answer 0 for a missing key.
  EXPECT_GT(picked["music_home"], 70);
  EXPECT_GT(picked["music_game"], 70);
  for (const Engine::AudioPlayEvent& event : Played())
    EXPECT_TRUE(event.loop);
}

TEST_F(AudioManagerTest, RandomMusicWithAnEmptyListPlaysNothing) {
  AudioManager* manager = NewManager(1.0f);
  manager->MusicList.clear();
  Engine::LogCapture log;
  manager->PlayRandomMusic();
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(log.Contains("MusicList is empty"));
}

TEST_F(AudioManagerTest, AnAdvertMutesTheMusicOnlyWhenItIsOn) {
  struct Case {
    const char* name;
    float musicVolume;
    bool musicIsOn;
  };
  const Case cases[] = {
      {"music on", 1.0f, true},
      {"music off", 0.0f, false},
      {"music turned down, not on", 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioManager* manager = NewManager(c.musicVolume);
    // Starts at the opposite of the expected value, so the row passes only if VideoPlayStart
    // writes the flag in both cases.
    manager->musicIsOn = !c.musicIsOn;
    manager->VideoPlayStart();
    EXPECT_EQ(manager->musicIsOn, c.musicIsOn);
    EXPECT_EQ(music->IsMutedForAdvert(), c.musicIsOn);
    EXPECT_EQ(SourceOf(music).Mute(), c.musicIsOn);
    EXPECT_FLOAT_EQ(music->Vol(), c.musicVolume) << "the player's own switch stays";
    // The fallback of -1 matches no row, so a missing key would show up as a failure.
    EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("MusicVol", -1.0f), c.musicVolume) << "nothing stored";
    // Takes this row's manager away before the next row creates its own. The music pointer moves
    // on to the new player in NewManager.
    Engine::DestroyImmediate(&manager->GetSceneObject());
  }
}

TEST_F(AudioManagerTest, TheEndOfAnAdvertBringsTheMusicBackWithANewTrack) {
  AudioManager* manager = NewManager(1.0f);
  music->Play("Audio/music_home");
  runtime_.Step(kFrame);
  manager->VideoPlayStart();
  runtime_.Step(kFrame);
  EXPECT_FLOAT_EQ(Heard(), 0.0f);
  // Forgets the start of music_home, so the single event counted below must come from
  // VideoPlayCancel.
  device_->ClearPlayEvents();
  manager->VideoPlayCancel();
  runtime_.Step(kFrame);
  EXPECT_FALSE(music->IsMutedForAdvert());
  ASSERT_EQ(Played().size(), 1u) << "a random track starts";
  EXPECT_TRUE(Played()[0].loop);
  // The quieter track plays at 0.25, so the limit of 0.2 holds whichever track was picked.
  EXPECT_GT(Heard(), 0.2f);
  EXPECT_TRUE(manager->musicIsOn) << "left as it is";
  EXPECT_FLOAT_EQ(Preferences::Default().GetFloat("MusicVol", -1.0f), 1.0f);
}

TEST_F(AudioManagerTest, AnAdvertOverSwitchedOffMusicLeavesItOff) {
  AudioManager* manager = NewManager(0.0f);
  manager->VideoPlayStart();
  // With musicIsOn false this returns before it unmutes or picks a track.
  manager->VideoPlayCancel();
  EXPECT_TRUE(Played().empty());
  EXPECT_FLOAT_EQ(music->Vol(), 0.0f);
  EXPECT_FALSE(music->IsMutedForAdvert());
}

TEST_F(AudioManagerTest, TwoAdvertsInARowStillBringTheMusicBack) {
  // The first advert mutes without touching the volume, so the second still finds the music on.
  AudioManager* manager = NewManager(1.0f);
  manager->VideoPlayStart();
  // Vol() still reads 1 under the mute, so the second call sets musicIsOn to true again. Had the
  // first call lowered the volume, this one would record the music as off.
  manager->VideoPlayStart();
  EXPECT_TRUE(manager->musicIsOn);
  manager->VideoPlayCancel();
  EXPECT_FALSE(music->IsMutedForAdvert());
  // Nothing was played before the adverts, so the one event is the track started by the cancel.
  EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioManagerTest, AGameKilledDuringAnAdvertRestartsWithMusic) {
  // The advert is never ended. Saving and reloading the preferences stands for the restart, and a
  // volume lowered for the advert would come back with the new player.
  NewManager(1.0f)->VideoPlayStart();
  ASSERT_TRUE(Preferences::Default().Save());
  Preferences::Default().Load(preferencesFolder_);
  EXPECT_FLOAT_EQ(NewPlayer("Music", "MusicVol", true)->Vol(), 1.0f);
}

}  // namespace
