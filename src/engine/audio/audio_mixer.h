#pragma once
// AudioMixer: sums the sounding voices into interleaved stereo float output at its sample rate,
// resampling each clip (and its pitch) by linear interpolation, then applies the master volume
// and clamps to -1..1.
//
// Threads: the main thread starts, changes and stops voices; one output thread (SDL's audio
// callback, or the null device on the main thread) calls Mix. Both sides take one short mutex.
// Mix never allocates or frees: a voice that runs out is only marked finished there, and its
// samples are released on the main thread by ReapFinished (the audio system calls it each frame).
// A voice on a clip still being decoded holds its place at the start, silent, and Mix picks the
// samples up once they are published (a poll, never a wait).
//
// Voices belong to an owner (an audio source): the owner's volume, pause and stop reach all its
// voices, its clip and its one-shots alike.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_play_event.h"

namespace Engine {

// Names one voice; 0 names none. Never reused within a process, so an id kept past its voice (or
// past its mixer) never reaches another sound.
using VoiceId = std::uint64_t;
using AudioOwnerId = std::uint64_t;

// A new voice.
struct VoiceStart {
  const AudioClip* clip = nullptr;  // its samples are shared, the clip need not outlive the voice
  AudioOwnerId owner = 0;
  float ownerVolume = 1.0f;  // the owner's volume, 0 while it is muted
  float scale = 1.0f;        // this voice's own factor (a one-shot's volume scale)
  float pitch = 1.0f;        // playback speed: 0..3
  bool loop = false;
  bool oneShot = false;
  double startSeconds = 0.0;         // where in the clip to begin
  std::string_view sourceName = {};  // for the play record only
};

class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  // Unity plays 32 real voices by default; a puzzle game's overlapping one-shots fit in twice that.
  static constexpr int kMaxVoices = 64;

  explicit AudioMixer(int sampleRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const { return sampleRate_; }
  // Seconds of output mixed so far (Unity's dspTime); runs on while paused.
  double Time() const;

  // --- Voices (main thread) ---
  // 0 with a warning line when every voice is taken; 0 for a null clip.
  VoiceId Start(const VoiceStart& start);
  void Stop(VoiceId voice);
  void StopOwner(AudioOwnerId owner);
  void SetOwnerVolume(AudioOwnerId owner, float volume);
  void SetOwnerPitch(AudioOwnerId owner, float pitch);
  void SetOwnerPaused(AudioOwnerId owner, bool paused);
  void SetLoop(VoiceId voice, bool loop);
  // Started, not paused and not run out.
  bool IsPlaying(VoiceId voice) const;
  bool IsOwnerPlaying(AudioOwnerId owner) const;
  // Seconds into the voice's clip; no value once it is gone.
  std::optional<double> Position(VoiceId voice) const;
  void Seek(VoiceId voice, double seconds);
  // Releases the samples of voices that ran out. Main thread, once a frame.
  void ReapFinished();
  // Voices started and not yet reaped.
  int VoiceCount() const;

  // --- The whole mix (AudioListener) ---
  void SetMasterVolume(float volume);
  // Paused: the output is silence and no voice moves on.
  void SetPaused(bool paused);

  // Told of every voice started, on the main thread (the null device keeps the record).
  void SetPlayListener(std::function<void(const AudioPlayEvent&)> listener);

  // --- Output (the output thread) ---
  // Writes `frames` interleaved stereo frames to out.
  void Mix(float* out, int frames);

 private:
  enum class VoiceState { Free, Playing, Finished };
  struct Voice {
    VoiceState state = VoiceState::Free;
    VoiceId id = 0;
    AudioOwnerId owner = 0;
    std::shared_ptr<const AudioClipSamples> samples;
    const AudioClipData* data = nullptr;  // null until the samples are published; kept alive by samples
    double position = 0.0;                // in the clip's frames
    float ownerVolume = 1.0f;
    float scale = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void MixVoice(Voice& voice, float* out, int frames) const;

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;                                    // kMaxVoices slots, made once
  std::vector<std::shared_ptr<const AudioClipSamples>> reaped_;  // released after the lock is let go
  float masterVolume_ = 1.0f;
  bool paused_ = false;
  std::atomic<std::uint64_t> framesMixed_{0};
  std::function<void(const AudioPlayEvent&)> playListener_;
};

}  // namespace Engine
