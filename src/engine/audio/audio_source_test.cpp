/*
 * Runs audio sources inside a real runtime whose audio goes to a null device, so each step mixes a
 * known stretch of sound without hardware. Tests look at three things: what the source reports,
 * the newest frame the device received and its record of started voices. A change to a source
 * shows in its own state at once, but in the output only after the next step.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

constexpr int kRate = 1000;
// Exact in binary, so a frame mixes exactly 125 samples at kRate.
constexpr float kFrame = 0.125f;

// The length is seconds * kRate frames: the 0.3 s click has 300 and so ends within its third step
// of 125.
std::unique_ptr<AudioClip> Constant(const char* name, float value, float seconds) {
  return AudioClip::Create(name, 1, kRate,
                           std::vector<float>(static_cast<std::size_t>(seconds * kRate), value));
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    auto owned = std::make_unique<NullAudioDevice>(kRate, 0.1);
    // Taken before the move: the system owns the device from then on, and this pointer is good
    // only as long as the system lives.
    device = owned.get();
    audio = std::make_unique<AudioSystem>(runtime, std::move(owned));
  }
  // The listener's settings are static and outlive the fixture, so they are put back for the next
  // test.
  ~AudioSourceTest() override {
    AudioListener::SetVolume(1.0f);
    AudioListener::SetPause(false);
  }

  // AddComponent runs OnEnable while there is still no clip, so nothing starts. Play on awake is
  // turned off and the clip set afterwards, which leaves the source quiet until a test plays it.
  AudioSource* NewSource(const char* name, const AudioClip* clip = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    auto* source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    return source;
  }
  // The left side of the newest mixed frame.
  float Newest() const {
    const std::vector<float> output = device->RecentOutput();
    // The output is interleaved stereo, so the second value from the end is the left side of the
    // last frame. -99 lies outside the mixer's range and marks that nothing was mixed.
    return output.empty() ? -99.0f : output[output.size() - 2];
  }

  // Declared before audio, which is built on it; members are destroyed in reverse, so the system
  // goes before its runtime.
  Runtime runtime;
  NullAudioDevice* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<AudioClip> music = Constant("music", 0.5f, 1.0f);
  std::unique_ptr<AudioClip> click = Constant("click", 0.25f, 0.3f);
};

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsThenStops) {
  AudioSource* source = NewSource("Player", music.get());
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.125f);
  EXPECT_FLOAT_EQ(Newest(), 0.5f);
  runtime.RunFrames(7, kFrame);  // exactly the clip's second
  EXPECT_FALSE(source->IsPlaying());
  // A voice that ran out has no position, which the source reports as 0.
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
  EXPECT_EQ(device->Mixer().VoiceCount(), 0) << "the finished voice was reaped";
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndStopEndsIt) {
  AudioSource* source = NewSource("Music", music.get());
  source->SetLoop(true);
  source->Play();
  runtime.RunFrames(20, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.5f);  // 2.5 s into a 1 s loop
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
  AudioSource* source = NewSource("Player", music.get());
  source->Play();
  runtime.RunFrames(4, kFrame);
  source->Play();
  // Checked before another step: the old voice stood at 0.5 s, the new one at 0.
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  runtime.Step(kFrame);
  // Two voices of this clip would add up to 1.0.
  EXPECT_FLOAT_EQ(Newest(), 0.5f) << "one voice, not two";
  ASSERT_EQ(device->PlayEvents().size(), 2u);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource* source = NewSource("Player", music.get());
  source->Play();
  runtime.RunFrames(2, kFrame);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  runtime.RunFrames(3, kFrame);
  // Two steps before the pause make 0.25 s; the three during it add nothing.
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.375f);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
  AudioSource* sfx = NewSource("Sfx", music.get());
  sfx->Play();
  runtime.Step(kFrame);
  sfx->PlayOneShot(click.get());
  sfx->PlayOneShot(click.get(), 0.5f);
  runtime.Step(kFrame);
  // Music, a full click and a click at half scale. The sum of 0.875 stays below 1, so clamping
  // can't hide a wrong part.
  EXPECT_FLOAT_EQ(Newest(), 0.5f + 0.25f + 0.125f);

  const std::vector<AudioPlayEvent>& events = device->PlayEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].clip, "music");
  EXPECT_FALSE(events[0].oneShot);
  EXPECT_DOUBLE_EQ(events[0].time, 0.0);
  for (int i : {1, 2}) {
    EXPECT_EQ(events[static_cast<std::size_t>(i)].clip, "click");
    EXPECT_EQ(events[static_cast<std::size_t>(i)].source, "Sfx");
    EXPECT_TRUE(events[static_cast<std::size_t>(i)].oneShot);
    // Both clicks started after one mixed step, hence 0.125 s on the mixer's clock.
    EXPECT_DOUBLE_EQ(events[static_cast<std::size_t>(i)].time, 0.125);
  }
  // The record holds source volume times scale, not how loud the clip's samples are.
  EXPECT_FLOAT_EQ(events[1].volume, 1.0f);
  EXPECT_FLOAT_EQ(events[2].volume, 0.5f);

  // The one-shots end on their own; the clip plays on.
  runtime.RunFrames(2, kFrame);
  // The clicks have now had three steps, 375 frames against their 300, so only the music is left.
  EXPECT_TRUE(sfx->IsPlaying());
  EXPECT_FLOAT_EQ(Newest(), 0.5f);
}

TEST_F(AudioSourceTest, IsPlayingWhileOnlyAOneShotSounds) {
  AudioSource* sfx = NewSource("Sfx");
  sfx->PlayOneShot(click.get());
  EXPECT_TRUE(sfx->IsPlaying());
  // Two steps make 250 frames and would leave the 300-frame click sounding.
  runtime.RunFrames(3, kFrame);
  EXPECT_FALSE(sfx->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatAlreadyPlays) {
  AudioSource* source = NewSource("Music", music.get());
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(click.get());
  // The rows run in order on the same two voices, so each also tests the change from the row
  // before, such as back on after muted. At full volume music and click give 0.5 + 0.25 = 0.75.
  const struct {
    const char* name;
    float volume;
    bool mute;
    float expected;
  } cases[] = {
      {"full", 1.0f, false, 0.75f},        {"half", 0.5f, false, 0.375f},
      {"switched off", 0.0f, false, 0.0f}, {"muted", 1.0f, true, 0.0f},
      {"back on", 1.0f, false, 0.75f},     {"above one is clamped", 3.0f, false, 0.75f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    source->SetVolume(c.volume);
    source->SetMute(c.mute);
    // Steps of about 10 ms keep all six rows within the click's 0.3 s; with kFrame it would end
    // midway and the sums would be wrong.
    runtime.Step(0.01f);
    EXPECT_FLOAT_EQ(Newest(), c.expected);
  }
  // The last row asked for 3.0, and the clamped value is what is stored.
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

  LogCapture log;
  source->SetVolume(NAN);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(AudioSourceTest, ASilentSourceKeepsItsTrackRunning) {
  AudioSource* source = NewSource("Music", music.get());
  source->SetLoop(true);
  source->SetVolume(0.0f);
  source->Play();
  // A voice is started and recorded even at volume 0.
  EXPECT_FLOAT_EQ(device->PlayEvents().back().volume, 0.0f);
  runtime.RunFrames(2, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
  source->SetVolume(1.0f);
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.5f);
  // Two silent steps and one heard make 0.375 s, so the track moved on while it was silent.
  EXPECT_FLOAT_EQ(source->Time(), 0.375f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEveryEnable) {
  SceneObject* templateObject = SceneObject::CreateTemplate("Music");
  // Play on awake is left at its default here, and the clip goes in through the constructor.
  AudioSource* original = templateObject->AddComponent<AudioSource>(music.get());
  original->SetLoop(true);
  EXPECT_FALSE(original->IsPlaying()) << "templates never play";

  SceneObject* copy = Instantiate(*templateObject);
  AudioSource* source = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  // A single event, from the copy: making the template added none.
  ASSERT_EQ(device->PlayEvents().size(), 1u);
  EXPECT_EQ(device->PlayEvents()[0].source, "Music(Clone)");
  EXPECT_TRUE(device->PlayEvents()[0].loop);

  copy->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  copy->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  // Switching the object back on started the clip a second time.
  EXPECT_EQ(device->PlayEvents().size(), 2u);

  // Built in code: the clip given to AddComponent is there when OnEnable runs.
  SceneObject::Create("Jingle")->AddComponent<AudioSource>(click.get());
  EXPECT_EQ(device->PlayEvents().back().source, "Jingle");
  // No clip: nothing to play.
  SceneObject::Create("Empty")->AddComponent<AudioSource>();
  // Two starts of the music and one of the jingle; the source without a clip adds none.
  EXPECT_EQ(device->PlayEvents().size(), 3u);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEverything) {
  AudioSource* disabled = NewSource("A", music.get());
  AudioSource* destroyed = NewSource("B", music.get());
  // Each source gets a clip voice and a one-shot, so the final count of 0 needs both kinds to be
  // stopped.
  for (AudioSource* source : {disabled, destroyed}) {
    source->Play();
    source->PlayOneShot(click.get());
  }
  disabled->SetEnabled(false);
  EXPECT_FALSE(disabled->IsPlaying());
  Destroy(&destroyed->GetSceneObject());
  runtime.Step(kFrame);  // the destruction runs at the end of this frame, after the mix
  // The first step still mixed the second source's voices, so silence can be checked only after
  // another.
  runtime.Step(kFrame);
  EXPECT_EQ(device->Mixer().VoiceCount(), 0);
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlay) {
  AudioSource* source = NewSource("Off", music.get());
  source->SetEnabled(false);
  // Created after the source is disabled, so the two lines counted below come from the two refused
  // calls.
  LogCapture log;
  source->Play();
  source->PlayOneShot(click.get());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->PlayEvents().empty());
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("disabled audio source of 'Off'"));
}

TEST_F(AudioSourceTest, PlayOneShotWithoutAClipIsAnError) {
  AudioSource* source = NewSource("Sfx");
  LogCapture log;
  source->PlayOneShot(nullptr);
  source->Play();  // no clip of its own: nothing, quietly
  EXPECT_FALSE(source->IsPlaying());
  // The one line is from PlayOneShot; Play returns before logging when the source has no clip.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneButNotTheOneShots) {
  AudioSource* source = NewSource("Player", music.get());
  source->Play();
  source->PlayOneShot(click.get());
  // Neither stops the click that already sounds nor starts the new clip: a second click would make
  // the output 0.5.
  source->SetClip(click.get());
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.25f);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseApplyToTheWholeMix) {
  AudioSource* source = NewSource("Music", music.get());
  source->Play();
  AudioListener::SetVolume(0.5f);
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.25f);
  AudioListener::SetPause(true);
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(Newest(), 0.0f);
  // The listener's pause, unlike the source's own, leaves IsPlaying true while the position stands
  // still.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Time(), 0.125f);
  AudioListener::SetPause(false);
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

TEST_F(AudioSourceTest, ASystemMadeLaterTakesTheListenerSettings) {
  AudioListener::SetVolume(0.5f);
  auto owned = std::make_unique<NullAudioDevice>(kRate);
  NullAudioDevice* second = owned.get();
  // Becomes the current system as soon as it is built, so sources play on it instead of the
  // fixture's.
  AudioSystem nested(runtime, std::move(owned));
  EXPECT_EQ(AudioSystem::Current(), &nested);
  AudioSource* source = NewSource("Music", music.get());
  source->Play();
  // Asks this device for one frame directly, without a runtime step.
  second->Render(1);
  // The clip's 0.5 times the listener volume of 0.5, which was set before this system existed.
  EXPECT_FLOAT_EQ(second->RecentOutput()[0], 0.25f);
  EXPECT_TRUE(device->PlayEvents().empty()) << "the first system is not current";
}

// Uses no fixture, so there is a runtime but no audio system.
TEST(AudioSourceWithoutSystemTest, PlaysNothingAndDoesNotFail) {
  Runtime runtime;
  const auto clip = Constant("music", 0.5f, 1.0f);
  // Play on awake makes Play run here with a clip but no mixer, and it must return without
  // starting anything.
  AudioSource* source = SceneObject::Create("Music")->AddComponent<AudioSource>(clip.get());
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(clip.get());
  runtime.Step(kFrame);
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
}

}  // namespace
}  // namespace Engine
