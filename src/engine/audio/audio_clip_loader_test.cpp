#include "engine/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace Engine {
namespace {

const std::filesystem::path kOggFixture =
    std::filesystem::path(GAME_SOURCE_DIR) / "src/engine/audio/testdata/tone_440hz_left.ogg";

std::string ReadFixture() {
  const std::optional<std::string> bytes = ReadWholeFile(kOggFixture, "[Test]");
  EXPECT_TRUE(bytes.has_value()) << kOggFixture;
  return bytes.value_or("");
}

double ChannelRms(const AudioClip& clip, int channel) {
  double sum = 0.0;
  for (std::int64_t i = 0; i < clip.Samples(); ++i) {
    const double value = clip.Data()[static_cast<std::size_t>(i * clip.Channels() + channel)];
    sum += value * value;
  }
  return std::sqrt(sum / static_cast<double>(clip.Samples()));
}

// A one-frame 16-bit mono WAV at 8 kHz holding half scale.
std::string TinyWav() {
  return std::string(
      "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x02\0\0\0\0\x40",
      46);
}

TEST(AudioClipLoaderTest, DecodesTheOggFixture) {
  const auto clip = LoadAudioClip(ReadFixture(), "tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "tone");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  // Vorbis keeps the exact length in its granule positions.
  EXPECT_EQ(clip->Samples(), 22050 / 4);
  EXPECT_NEAR(clip->Length(), 0.25f, 1e-4f);
  // A sine of amplitude 0.5 has an RMS of 0.354; the lossy codec stays within a few percent.
  EXPECT_NEAR(ChannelRms(*clip, 0), 0.354, 0.03);
  EXPECT_LT(ChannelRms(*clip, 1), 0.01);
}

TEST(AudioClipLoaderTest, TellsTheFormatByTheBytesNotTheName) {
  const auto wav = LoadAudioClip(TinyWav(), "looks_like.ogg");
  ASSERT_NE(wav, nullptr);
  EXPECT_EQ(wav->Frequency(), 8000);
  EXPECT_EQ(wav->Data()[0], 0.5f);
  const auto ogg = LoadAudioClip(ReadFixture(), "looks_like.wav");
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(ogg->Frequency(), 22050);
}

TEST(AudioClipLoaderTest, BadBytesGiveNullAndSayWhy) {
  const std::string ogg = ReadFixture();
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"empty", "", "neither a WAV nor an Ogg Vorbis file"},
      {"text", "hello, world", "neither a WAV nor an Ogg Vorbis file"},
      {"Ogg page header only", "OggS", "does not decode"},
      {"Ogg cut off after its first page", ogg.substr(0, 60), "does not decode"},
      {"Ogg with its headers garbled", ogg.substr(0, 40) + std::string(200, '\x5a'), "does not decode"},
      {"WAV header only", TinyWav().substr(0, 12), "no format chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(LoadAudioClip(c.bytes, "bad"), nullptr);
    EXPECT_TRUE(log.Contains("'bad'"));
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "nothing logged" : log.Lines().back().text);
  }
}

TEST(AudioClipLoaderTest, FilesAreNamedAfterTheirStem) {
  const auto clip = LoadAudioClipFile(kOggFixture);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "tone_440hz_left");

  LogCapture log;
  EXPECT_EQ(LoadAudioClipFile(kOggFixture.parent_path() / "missing.wav"), nullptr);
  EXPECT_TRUE(log.Contains("No audio file"));
}

}  // namespace
}  // namespace Engine
