#pragma once
// What the audio players' tests share: a runtime with a null audio device (its play record tells
// what started), a preference store and a resources folder of the test's own, and tiny clips
// written as WAV files so that paths load through Resources as the shipped ones do. The random
// source starts from a fixed seed, so a random pick of music is the same on every run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip_resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_device.h"
#include "engine/math/random.h"
#include "engine/object/scene_object.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "ui/audio/audio_player.h"

namespace UiAudioTesting {

// A low rate keeps the mixed frames countable: one 0.125 s frame is exactly 125 samples.
inline constexpr int kRate = 1000;
inline constexpr float kFrame = 0.125f;

// 16-bit mono PCM at kRate holding `seconds` of the constant `level`.
inline std::string ConstantWav(float level, float seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  const auto value = static_cast<std::int16_t>(level * 32767.0f);
  std::string bytes;
  auto put32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
  };
  auto put16 = [&bytes](std::uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFFu));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  bytes += "RIFF";
  put32(36 + frames * 2);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kRate);
  put32(kRate * 2);
  put16(2);
  put16(16);
  bytes += "data";
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i)
    put16(static_cast<std::uint16_t>(value));
  return bytes;
}

// The player's audio source; a player without one fails the test.
inline Engine::AudioSource& SourceOf(const AudioPlayer* player) {
  Engine::AudioSource* source = player != nullptr ? player->Source() : nullptr;
  if (source == nullptr) throw std::logic_error("the player has no audio source");
  return *source;
}

class AudioTestWorld : public testing::Test {
 protected:
  AudioTestWorld() {
    Engine::Random::Global().Seed(20240611);
    std::filesystem::create_directories(resources_ / "Audio");
    Engine::Application::SetResourcesFolder(resources_);
    Engine::RegisterAudioClipLoaders();
    Engine::Preferences::Default().Load(preferencesFolder_);
    auto owned = std::make_unique<Engine::NullAudioDevice>(kRate, 0.1);
    device_ = owned.get();
    audio_ = std::make_unique<Engine::AudioSystem>(runtime_, std::move(owned));
  }
  ~AudioTestWorld() override {
    audio_.reset();
    Engine::Resources::UnloadAll();
    Engine::Application::SetResourcesFolder({});
    Engine::Preferences::Default().DeleteAll();
    std::filesystem::remove_all(root_);
  }

  // A clip file at a resource path ("Audio/down" is resources/Audio/down.wav).
  void WriteClip(std::string_view path, float level, float seconds) {
    const std::filesystem::path file = resources_ / (std::string(path) + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << ConstantWav(level, seconds);
  }

  // An object with an audio source (looping or not, not playing on awake) and a player on it.
  AudioPlayer* NewPlayer(const char* name, std::string saveKey, bool loop = false) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    // Awake runs inside AddComponent, so the key must be known first: build the player inactive.
    object->SetActive(false);
    auto* player = object->AddComponent<AudioPlayer>();
    player->saveKey = std::move(saveKey);
    object->SetActive(true);
    return player;
  }

  // The left side of the newest mixed frame: what is heard right now.
  float Heard() const {
    const std::vector<float> output = device_->RecentOutput();
    return output.empty() ? -99.0f : output[output.size() - 2];
  }
  const std::vector<Engine::AudioPlayEvent>& Played() const { return device_->PlayEvents(); }

  Engine::Runtime runtime_;
  Engine::NullAudioDevice* device_ = nullptr;
  std::unique_ptr<Engine::AudioSystem> audio_;

 private:
  static std::filesystem::path NewRoot() {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("ui_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  }

  const std::filesystem::path root_ = NewRoot();
  const std::filesystem::path resources_ = root_ / "resources";

 protected:
  const std::filesystem::path preferencesFolder_ = root_ / "prefs";
};

}  // namespace UiAudioTesting
