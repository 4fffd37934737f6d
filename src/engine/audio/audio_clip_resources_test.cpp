/*
 * Runs clips through the real resource path: files on disk, the registered loaders, then
 * Resources::Load. The fixture gives each test a folder with a good WAV, a good Ogg and a broken
 * WAV, and points the application at it before registering the loaders. The tests then check
 * naming, caching, unloading in mid-decode and failure.
 */
#include "engine/audio/audio_clip_resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decode_queue.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

class AudioClipResourcesTest : public testing::Test {
 protected:
  AudioClipResourcesTest() {
    std::filesystem::create_directories(folder / "Audio");
    std::filesystem::copy_file(
        std::filesystem::path(GAME_SOURCE_DIR) / "src/engine/audio/testdata/tone_440hz_left.ogg",
        folder / "Audio/music.ogg", std::filesystem::copy_options::overwrite_existing);
    // One frame of 16-bit mono at 8 kHz.
    std::ofstream(folder / "Audio/click.wav", std::ios::binary) << std::string(
        "RIFF\x26\0\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x02\0\0\0\0\x40",
        46);
    // The RIFF size of 4 covers just the WAVE tag, so the header is well formed but no chunk
    // follows it.
    std::ofstream(folder / "Audio/broken.wav", std::ios::binary) << "RIFF\x04\0\0\0WAVE";
    Application::SetResourcesFolder(folder);
    RegisterAudioClipLoaders();
  }
  ~AudioClipResourcesTest() override {
    // Cached clips outlive a test unless dropped here; the next test uses the same paths.
    Resources::UnloadAll();
    Application::SetResourcesFolder({});
    std::filesystem::remove_all(folder);
  }

  // The process id keeps test processes running at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("audio_resources_" + std::to_string(::getpid()));
};

TEST_F(AudioClipResourcesTest, WavAndOggLoadAsClipsNamedAfterTheirPath) {
  const AudioClip* click = Resources::Load<AudioClip>("Audio/click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Path(), "Audio/click");
  EXPECT_EQ(click->Name(), "click");
  EXPECT_EQ(click->Frequency(), 8000);
  const AudioClip* music = Resources::Load<AudioClip>("Audio/music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Channels(), 2);
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/click"), click) << "cached";
}

TEST_F(AudioClipResourcesTest, UnloadingWhileTheMusicDecodesDropsItAndALaterLoadDecodesAgain) {
  {
    // With the queue held the decode cannot have started, which makes the IsDecoded check below
    // certain rather than a race.
    const AudioDecodeQueue::Hold hold;
    const AudioClip* music = Resources::Load<AudioClip>("Audio/music");
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->IsDecoded());
    Resources::UnloadAll();
  }
  const AudioClip* again = Resources::Load<AudioClip>("Audio/music");
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->WaitUntilDecoded(std::chrono::seconds(30)));
  // A quarter second at 22050 Hz: integer division gives 5512 frames.
  EXPECT_EQ(again->Samples(), 22050 / 4);
}

TEST_F(AudioClipResourcesTest, ABrokenClipIsNullWithALogLine) {
  LogCapture log;
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
  EXPECT_TRUE(log.Contains("Audio/broken"));
}

}  // namespace
}  // namespace Engine
