#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/log.h"
#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace Engine {
namespace {

// Chooses SDL's audio driver for one test; SDL reads it when its audio starts.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
  ~ScopedAudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
  ScopedAudioDriver(const ScopedAudioDriver&) = delete;
  ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;
};

TEST(AudioDeviceTest, HeadlessIsTheNullDevice) {
  const auto device = AudioDevice::OpenDefault(true);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsNull());
  EXPECT_EQ(device->SampleRate(), AudioDevice::kDefaultSampleRate);
}

TEST(AudioDeviceTest, FallsBackToTheNullDeviceWithoutSound) {
  ScopedAudioDriver driver("no-such-driver");
  LogCapture log;
  const auto device = AudioDevice::OpenDefault(false);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsNull());
  EXPECT_TRUE(log.Contains("playing silently"));
}

// What the process writes to its stderr (file descriptor 2, where C libraries print) while alive.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    saved_ = dup(2);
    std::FILE* file = std::fopen(path_.c_str(), "w");
    dup2(fileno(file), 2);
    std::fclose(file);
  }
  ~StderrCapture() { Restore(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  std::string Text() {
    Restore();
    return Testing::RawFile(path_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }

  Testing::TemporaryFolder folder_{"stderr"};
  std::filesystem::path path_ = folder_ / "stderr.txt";
  int saved_ = -1;
};

TEST(AudioDeviceTest, AMachineWithoutASoundCardGetsOnlyTheGamesLine) {
  // ALSA's library prints its own errors for a missing card unless told otherwise; with a card
  // the device opens and nothing is printed either.
  ScopedAudioDriver driver("alsa");
  StderrCapture stderrText;
  const auto device = AudioDevice::OpenDefault(false);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(stderrText.Text().find("ALSA lib"), std::string::npos);
}

TEST(AudioDeviceTest, SdlPullsTheMixFromItsOwnThread) {
  // SDL's dummy driver runs the callback at the device's pace without any sound card.
  ScopedAudioDriver driver("dummy");
  const auto device = AudioDevice::OpenDefault(false);
  ASSERT_NE(device, nullptr);
  ASSERT_FALSE(device->IsNull());
  const auto clip = AudioClip::Create("tone", 1, 22050, std::vector<float>(22050, 0.5f));
  const VoiceId voice = device->Mixer().Start({.clip = clip.get(), .loop = true});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device->Mixer().Time() < 0.05 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(device->Mixer().Time(), 0.05);
  EXPECT_GT(*device->Mixer().Position(voice), 0.0);
  device->AdvanceFrame(10.0);  // ignored: SDL sets the pace
  EXPECT_LT(device->Mixer().Time(), 5.0);
}

TEST(NullAudioDeviceTest, AdvancesByFrameTimeCarryingFractions) {
  const auto device = AudioDevice::OpenDefault(true);
  const struct {
    double seconds;
    double expectedTime;
  } steps[] = {{0.0, 0.0},
               {1.0 / 60, 800.0 / 48000},
               {1.0 / 60, 1600.0 / 48000},
               {-1.0, 1600.0 / 48000},
               {0.00001, 1600.0 / 48000},
               {0.5, 25600.0 / 48000}};
  for (const auto& step : steps) {
    device->AdvanceFrame(step.seconds);
    EXPECT_NEAR(device->Mixer().Time(), step.expectedTime, 1e-9) << step.seconds;
  }
}

}  // namespace
}  // namespace Engine
