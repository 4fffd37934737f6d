#include "engine/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_decode_queue.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/ogg_decoder.h"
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

// Generous: a decode of the fixture takes well under a millisecond.
constexpr std::chrono::milliseconds kDecodeDeadline{30000};

// What a mixer at the clip's own rate plays of it, from its start: interleaved stereo.
std::vector<float> Played(const AudioClip& clip, int frames) {
  AudioMixer mixer(clip.Frequency());
  mixer.Start({.clip = &clip});
  std::vector<float> out(static_cast<std::size_t>(frames) * AudioMixer::kChannels);
  mixer.Mix(out.data(), frames);
  return out;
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

TEST(AudioClipLoaderTest, OggDecodedInTheBackgroundPlaysWhatAWholeDecodeGives) {
  // The fixture is a single audio page; a longer track shows a stream damaged after its headers.
  const std::optional<std::string> music =
      ReadWholeFile(std::filesystem::path(GAME_SOURCE_DIR) / "resources/Audio/music_home.ogg", "[Test]");
  ASSERT_TRUE(music.has_value());
  std::string garbled = *music;
  std::fill(garbled.begin() + 20000, garbled.begin() + 23000, '\x5a');
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;  // null: nothing
  } cases[] = {
      {"whole file", ReadFixture(), nullptr},
      {"cut off after some pages", music->substr(0, 20000), nullptr},
      // The decode stops at the damage; both keep what came before it.
      {"garbled part-way", garbled, "breaks off after"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto whole = DecodeOggVorbis(c.bytes, "whole");
    ASSERT_NE(whole, nullptr);
    LogCapture log;
    const auto background = LoadAudioClip(c.bytes, "background");
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->WaitUntilDecoded(kDecodeDeadline));
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(c.logged));
      EXPECT_TRUE(log.Contains("'background'"));
    } else {
      EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
    EXPECT_EQ(background->Channels(), whole->Channels());
    EXPECT_EQ(background->Frequency(), whole->Frequency());
    ASSERT_EQ(background->Samples(), whole->Samples());
    EXPECT_TRUE(std::equal(background->Data().begin(), background->Data().end(), whole->Data().begin()));
    const int frames = static_cast<int>(whole->Samples()) + 10;
    EXPECT_EQ(Played(*background, frames), Played(*whole, frames));
  }
}

TEST(AudioClipLoaderTest, AVoiceStartedBeforeTheDecodeEndsPlaysFromTheStartOnceItHas) {
  const std::string ogg = ReadFixture();
  const auto whole = DecodeOggVorbis(ogg, "whole");
  ASSERT_NE(whole, nullptr);
  const std::vector<float> expected = Played(*whole, 256);

  std::unique_ptr<AudioClip> clip;
  AudioMixer mixer(whole->Frequency());
  std::vector<float> out(256 * AudioMixer::kChannels);
  {
    const AudioDecodeQueue::Hold hold;
    clip = LoadAudioClip(ogg, "music");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->IsDecoded());
    // What a scene asks of a clip on its way to the first frame is known from the headers.
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    const VoiceId voice = mixer.Start({.clip = clip.get(), .loop = true});
    mixer.Mix(out.data(), 256);
    EXPECT_EQ(out, std::vector<float>(out.size(), 0.0f));
    EXPECT_TRUE(mixer.IsPlaying(voice));
  }
  ASSERT_TRUE(clip->WaitUntilDecoded(kDecodeDeadline));
  mixer.Mix(out.data(), 256);
  EXPECT_EQ(out, expected);
}

TEST(AudioClipLoaderTest, ClipsFreedBeforeOrDuringTheirDecodeAreDroppedSafely) {
  const std::string ogg = ReadFixture();
  AudioMixer mixer(22050);
  std::shared_ptr<const AudioClipSamples> heldByAVoice;
  {
    const AudioDecodeQueue::Hold hold;
    for (int i = 0; i < 4; ++i)
      ASSERT_NE(LoadAudioClip(ogg, "freed before its turn"), nullptr);
    auto played = LoadAudioClip(ogg, "freed while a voice plays it");
    ASSERT_NE(played, nullptr);
    mixer.Start({.clip = played.get()});
    heldByAVoice = played->SharedSamples();
  }
  // Freed while the worker may be decoding them: whichever way the race goes, nothing is touched
  // after it is freed (the sanitizer build watches).
  for (int i = 0; i < 8; ++i)
    ASSERT_NE(LoadAudioClip(ogg, "freed at once"), nullptr);
  // The queue went on past them all, and the voice's samples were decoded though the clip is gone.
  ASSERT_TRUE(heldByAVoice->WaitFor(kDecodeDeadline));
  EXPECT_EQ(heldByAVoice->TryGet()->frames, 22050 / 4);
  const auto last = LoadAudioClip(ogg, "last");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->WaitUntilDecoded(kDecodeDeadline));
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
