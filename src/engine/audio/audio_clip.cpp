/*
 * Builds clips from finished samples or from samples still being decoded, and turns away what the
 * mixer could not play. Both ways check channels and frequency first, then wrap the shared samples
 * in a clip and give it its name as path.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/log.h"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
  if (channels < 1 || channels > kMaxChannels) {
    Log::Error("[Audio] Clip '{}' has {} channels; only mono and stereo are played", name, channels);
    return nullptr;
  }
  if (frequency <= 0) {
    Log::Error("[Audio] Clip '{}' has a frequency of {} Hz", name, frequency);
    return nullptr;
  }
  // Rounds down to whole frames: 7 stereo samples make 3 frames, and the resize below drops the
  // seventh. A single stereo sample makes 0 frames and is refused.
  const auto frames = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channels));
  if (frames == 0) {
    Log::Error("[Audio] Clip '{}' has no samples", name);
    return nullptr;
  }
  AudioClipData data;
  data.channels = channels;
  data.frequency = frequency;
  data.frames = frames;
  data.samples = std::move(samples);
  data.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  data.samples.shrink_to_fit();
  // One NaN would poison every voice it is summed with, so bad values are silenced here, once.
  for (float& sample : data.samples)
    if (!std::isfinite(sample)) sample = 0.0f;
  std::unique_ptr<AudioClip> clip(new AudioClip(std::make_shared<AudioClipSamples>(std::move(data))));
  // The name is moved only here, after the last error line that needs it.
  clip->SetPath(std::move(name));
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::CreatePending(std::string name,
                                                    std::shared_ptr<AudioClipSamples> samples) {
  // The null test comes first, as the others read through the pointer.
  if (!samples || samples->Channels() < 1 || samples->Channels() > kMaxChannels ||
      samples->Frequency() <= 0) {
    Log::Error("[Audio] Clip '{}' cannot wait for samples it could not play", name);
    return nullptr;
  }
  std::unique_ptr<AudioClip> clip(new AudioClip(std::move(samples)));
  clip->SetPath(std::move(name));
  return clip;
}

}  // namespace Engine
