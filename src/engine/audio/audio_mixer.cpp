/*
 * Mixes a fixed set of voices into interleaved stereo. Control calls and Mix come from different
 * threads and meet at one mutex. A voice goes from Free to Playing in Start, to Finished by a stop
 * or at its clip's end, and back to Free in ReapFinished, so that must be called regularly or the
 * slots run out. Positions count frames of the clip, not of the output.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 3.0f;

// Starts at 1 because 0 means no voice. It is shared by all mixers, so an id from one never
// matches a voice in another.
std::atomic<VoiceId> nextVoiceId{1};

// std::clamp passes NaN through, and one NaN gain would spoil the whole sum; non-finite values
// become silence instead.
float ClampUnit(float value) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
// Negative pitch becomes 0, which holds the voice in place; a non-finite one falls back to normal
// speed.
float ClampPitch(float pitch) {
  return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, kMaxPitch) : 1.0f;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
  // All slots exist from the start and reaped_ has room for every one, so neither vector grows
  // while the mutex is held.
  voices_.resize(kMaxVoices);
  reaped_.reserve(kMaxVoices);
}

double AudioMixer::Time() const {
  return static_cast<double>(framesMixed_.load()) / sampleRate_;
}

// The caller must hold the mutex. Finished voices are still found until they are reaped, so
// callers that need a sounding voice check the state too.
AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  if (voice == 0) return nullptr;
  for (Voice& slot : voices_)
    if (slot.state != VoiceState::Free && slot.id == voice) return &slot;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId voice) const {
  return const_cast<AudioMixer*>(this)->Find(voice);
}

// Returns 0 without a clip or a free slot. The strings for the event are copied before the lock is
// taken, to keep the output thread's wait short.
VoiceId AudioMixer::Start(const VoiceStart& start) {
  if (!start.clip) return 0;
  const AudioClip& clip = *start.clip;
  const VoiceId id = nextVoiceId.fetch_add(1);
  const double offset = std::isfinite(start.startSeconds) ? start.startSeconds * clip.Frequency() : 0.0;
  AudioPlayEvent event{clip.Name(), std::string(start.sourceName), 0.0, 0.0f, start.oneShot, start.loop};
  {
    std::lock_guard lock(mutex_);
    const auto free = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return voice.state == VoiceState::Free; });
    if (free == voices_.end()) {
      Log::Warning("[Audio] All {} voices are sounding; '{}' is not played", kMaxVoices, clip.Name());
      return 0;
    }
    Voice& voice = *free;
    voice.state = VoiceState::Playing;
    voice.id = id;
    voice.owner = start.owner;
    // Shared ownership lets the voice play on after the clip object is gone.
    voice.samples = clip.SharedSamples();
    // Null while the clip is still decoding; MixVoice asks again at each mix.
    voice.data = voice.samples->TryGet();
    voice.position = std::max(offset, 0.0);
    // The upper bound needs the length, so for an undecoded clip it is applied in MixVoice.
    if (voice.data) voice.position = std::min(voice.position, static_cast<double>(voice.data->frames));
    voice.ownerVolume = ClampUnit(start.ownerVolume);
    voice.scale = std::isfinite(start.scale) ? std::max(start.scale, 0.0f) : 0.0f;
    voice.pitch = ClampPitch(start.pitch);
    voice.loop = start.loop;
    voice.paused = false;
    event.volume = voice.ownerVolume * voice.scale;
  }
  event.time = Time();
  // Called after the mutex is released, so the listener may call back into the mixer without a
  // deadlock.
  if (playListener_) playListener_(event);
  return id;
}

void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  // Only marks the voice. Its slot stays taken and its samples stay referenced until ReapFinished.
  if (Voice* found = Find(voice)) found->state = VoiceState::Finished;
}

void AudioMixer::StopOwner(AudioOwnerId owner) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_)
    if (voice.state == VoiceState::Playing && voice.owner == owner) voice.state = VoiceState::Finished;
}

void AudioMixer::SetOwnerVolume(AudioOwnerId owner, float volume) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_)
    if (voice.state != VoiceState::Free && voice.owner == owner) voice.ownerVolume = ClampUnit(volume);
}

void AudioMixer::SetOwnerPitch(AudioOwnerId owner, float pitch) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_)
    if (voice.state != VoiceState::Free && voice.owner == owner) voice.pitch = ClampPitch(pitch);
}

void AudioMixer::SetOwnerPaused(AudioOwnerId owner, bool paused) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_)
    if (voice.state != VoiceState::Free && voice.owner == owner) voice.paused = paused;
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* found = Find(voice)) found->loop = loop;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* found = Find(voice);
  return found != nullptr && found->state == VoiceState::Playing && !found->paused;
}

bool AudioMixer::IsOwnerPlaying(AudioOwnerId owner) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [owner](const Voice& voice) {
    return voice.state == VoiceState::Playing && !voice.paused && voice.owner == owner;
  });
}

std::optional<double> AudioMixer::Position(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  const Voice* found = Find(voice);
  if (found == nullptr || found->state != VoiceState::Playing) return std::nullopt;
  // Frames of the clip over the clip's own rate: 11025 frames at 22050 Hz are 0.5 seconds,
  // whatever the output rate or pitch.
  return found->position / found->samples->Frequency();
}

void AudioMixer::Seek(VoiceId voice, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* found = Find(voice);
  if (found == nullptr || found->state != VoiceState::Playing || !std::isfinite(seconds)) return;
  found->position = std::max(seconds * found->samples->Frequency(), 0.0);
  if (found->data) found->position = std::min(found->position, static_cast<double>(found->data->frames));
}

void AudioMixer::ReapFinished() {
  {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
      if (voice.state != VoiceState::Finished) continue;
      // Moves the reference out under the lock, so that dropping it can wait until the lock is
      // released.
      reaped_.push_back(std::move(voice.samples));
      voice.samples = nullptr;
      voice.data = nullptr;
      voice.state = VoiceState::Free;
    }
  }
  // The last reference to a long music clip frees megabytes; not while the output thread waits.
  reaped_.clear();
}

int AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& voice) { return voice.state != VoiceState::Free; }));
}

void AudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = ClampUnit(volume);
}

void AudioMixer::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

void AudioMixer::SetPlayListener(std::function<void(const AudioPlayEvent&)> listener) {
  // Stored without the mutex, so set it from the thread that calls Start.
  playListener_ = std::move(listener);
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // Voices add to the buffer, so it has to start at zero; while the mixer is paused, these zeros
  // are the output.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
  {
    std::lock_guard lock(mutex_);
    if (!paused_) {
      for (Voice& voice : voices_)
        if (voice.state == VoiceState::Playing && !voice.paused) MixVoice(voice, out, frames);
      // Volume and limit apply to the finished sum: two voices at 0.8 add up to 1.6, which at
      // master volume 0.5 gives 0.8 and at 1 is cut to 1.
      for (float* sample = out; sample != out + static_cast<std::ptrdiff_t>(frames) * kChannels; ++sample)
        *sample = std::clamp(*sample * masterVolume_, -1.0f, 1.0f);
    }
  }
  // Counted while paused as well, so Time follows the output and not the progress of any voice.
  framesMixed_.fetch_add(static_cast<std::uint64_t>(frames));
}

// Runs with the mutex held. Adds one voice to the buffer, resampling by linear interpolation, and
// stores where it got to for the next call. An undecoded voice adds nothing and keeps its place.
void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
  if (voice.data == nullptr) {
    voice.data = voice.samples->TryGet();
    if (voice.data == nullptr) return;
    // A place asked for while the length was unknown.
    voice.position = std::min(voice.position, static_cast<double>(voice.data->frames));
  }
  const AudioClipData& clip = *voice.data;
  // Has to come before the loop: a looping voice would otherwise take fmod by zero and get NaN as
  // its position.
  if (clip.frames == 0) {
    // A decode that found nothing to play.
    voice.state = VoiceState::Finished;
    return;
  }
  const float* data = clip.samples.data();
  const auto length = static_cast<std::size_t>(clip.frames);
  const double end = static_cast<double>(length);
  const bool stereo = clip.channels == 2;
  // Clip frames per output frame: a 22050 Hz clip on a 48000 Hz output moves 0.459375 at pitch 1
  // and twice that at pitch 2.
  const double step = static_cast<double>(clip.frequency) / sampleRate_ * voice.pitch;
  const float gain = voice.ownerVolume * voice.scale;
  double position = voice.position;
  for (int frame = 0; frame < frames; ++frame) {
    if (position >= end) {
      if (!voice.loop) break;
      // fmod rather than a reset to 0 keeps the fraction, so the loop stays in time, and it copes
      // with a step longer than the clip: with 4 frames, 9.5 becomes 1.5.
      position = std::fmod(position, end);
    }
    // Position 2.25 gives index 2 and fraction 0.25; between values 0.4 and 0.8 the result is 0.5.
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    // Past the last frame a looping clip blends into its first; a one-shot holds its last value.
    std::size_t next = index + 1;
    if (next >= length) next = voice.loop ? 0 : index;
    const std::size_t channels = stereo ? 2 : 1;
    const float* here = data + index * channels;
    const float* there = data + next * channels;
    const float left = here[0] + (there[0] - here[0]) * fraction;
    // A mono clip sounds equally on both sides.
    const float right = stereo ? here[1] + (there[1] - here[1]) * fraction : left;
    out[frame * kChannels] += left * gain;
    out[frame * kChannels + 1] += right * gain;
    position += step;
  }
  // Checked again after the loop, as the last step may have reached the end. A one-shot then
  // finishes in this call rather than the next, and a looping voice never stores a position past
  // its clip.
  if (position >= end) {
    if (voice.loop) {
      position = std::fmod(position, end);
    } else {
      voice.state = VoiceState::Finished;
    }
  }
  voice.position = position;
}

}  // namespace Engine
