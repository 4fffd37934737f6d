/*
 * Turns Ogg Vorbis bytes into clips of interleaved floats through stb_vorbis, along two paths.
 * DecodeOggVorbis decodes everything before it returns. LoadOggVorbisInBackground reads only the
 * headers, posts DecodeBody to the decode queue and returns a pending clip that shares its sample
 * store with that job. Input the background path cannot take goes to the whole decode, which
 * reports the error or returns a finished clip.
 */
#include "engine/audio/ogg_decoder.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_decode_queue.h"
#include "engine/audio/stb_vorbis_include.h"
#include "engine/log.h"

namespace Engine {
namespace {

const unsigned char* Bytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0: -32768 gives -1.0 and
// 16384 gives 0.5. DecodeBody scales the same way, so both paths yield equal levels.
std::vector<float> ToFloat(const short* decoded, std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
  return samples;
}

// The audio after headers already checked, a frame at a time so that it can be abandoned.
std::optional<AudioClipData> DecodeBody(std::string_view bytes, const std::string& name,
                                        const std::function<bool()>& keepGoing) {
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(Bytes(bytes), static_cast<int>(bytes.size()), &error, nullptr);
  if (vorbis == nullptr) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': the stream does not decode", name);
    // Empty data means the decode ended with nothing to play; nullopt is kept for a decode that
    // was told to stop.
    return AudioClipData{};
  }
  // Closes the decoder on every way out below, the abandoned one included.
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> owned(vorbis, &stb_vorbis_close);
  const int channels = stb_vorbis_get_info(vorbis).channels;
  // Counted per channel, as told by the stream itself. It sizes the reservation and later shows
  // whether the audio broke off early; the loop does not rely on it.
  const auto expected = static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(vorbis));
  // A Vorbis frame gives at most 4096 samples a channel (the room stb_vorbis_decode_memory keeps).
  std::vector<short> frame(static_cast<std::size_t>(channels) * 4096);
  AudioClipData data;
  // Straight into floats: a long track's 16-bit copy would be megabytes more to touch.
  data.samples.reserve((expected + 4096) * static_cast<std::size_t>(channels));
  for (;;) {
    // Asked before each Vorbis frame, so a stop request waits for one frame's decoding at most.
    // What was decoded so far is dropped.
    if (!keepGoing()) return std::nullopt;
    const int frames = stb_vorbis_get_frame_short_interleaved(vorbis, channels, frame.data(),
                                                              static_cast<int>(frame.size()));
    if (frames == 0) break;
    // stb_vorbis counts samples per channel, so 1024 stereo frames are 2048 values in the buffer.
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < count; ++i)
      data.samples.push_back(static_cast<float>(frame[i]) / 32768.0f);
  }
  data.frames = static_cast<std::int64_t>(data.samples.size() / static_cast<std::size_t>(channels));
  if (data.frames == 0) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': it holds no samples", name);
    return data;
  }
  // stb_vorbis stops at the first packet it cannot read; what came before it still plays.
  if (static_cast<std::size_t>(data.frames) < expected)
    Log::Warning("[Audio] Ogg Vorbis '{}' breaks off after {} of its {} frames; the rest is left out", name,
                 data.frames, expected);
  // Reserved for the length the headers told; a stream cut short keeps only what it holds.
  if (data.samples.capacity() > data.samples.size() * 2) data.samples.shrink_to_fit();
  return data;
}

}  // namespace

bool LooksLikeOgg(std::string_view bytes) {
  return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS";
}

std::unique_ptr<AudioClip> DecodeOggVorbis(std::string_view bytes, std::string name) {
  if (!LooksLikeOgg(bytes)) {
    Log::Error("[Audio] '{}' is not an Ogg file: it lacks the OggS header", name);
    return nullptr;
  }
  // stb_vorbis takes the length as an int, so a larger size would not survive the casts below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    Log::Error("[Audio] Ogg '{}' is too large to decode", name);
    return nullptr;
  }
  int channels = 0;
  int frequency = 0;
  short* decoded = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &channels, &frequency, &decoded);
  // stb_vorbis hands out malloc'd memory.
  const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
  // A failed decode returns a negative count and leaves the pointer null; owned may then hold
  // null, which free accepts.
  if (frames < 0 || decoded == nullptr) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': the stream does not decode", name);
    return nullptr;
  }
  if (frames == 0) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': it holds no samples", name);
    return nullptr;
  }
  if (channels < 1 || channels > AudioClip::kMaxChannels) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': it has {} channels; only mono and stereo are played",
               name, channels);
    return nullptr;
  }
  const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  return AudioClip::Create(std::move(name), channels, frequency, ToFloat(decoded, count));
}

std::unique_ptr<AudioClip> LoadOggVorbisInBackground(std::string_view bytes, std::string name) {
  // The whole decode refuses both cases with its own error line, so the messages live in one
  // place.
  if (!LooksLikeOgg(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX))
    return DecodeOggVorbis(bytes, std::move(name));
  // The headers are read here, which is cheap: only a stream that starts right reaches the queue.
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(Bytes(bytes), static_cast<int>(bytes.size()), &error, nullptr);
  if (vorbis == nullptr) {
    Log::Error("[Audio] Cannot read Ogg Vorbis '{}': the stream does not decode", name);
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  const unsigned int length = stb_vorbis_stream_length_in_samples(vorbis);
  // This decoder served only to read the headers; DecodeBody opens its own over the queue's copy
  // of the bytes.
  stb_vorbis_close(vorbis);
  const auto channels = static_cast<int>(info.channels);
  const auto frequency = static_cast<int>(info.sample_rate);
  // A length of 0 means stb_vorbis could not tell it. The whole decode needs no length, and it
  // also words the error for a channel count that cannot be played.
  if (channels < 1 || channels > AudioClip::kMaxChannels || frequency <= 0 || length == 0)
    return DecodeOggVorbis(bytes, std::move(name));
  auto samples = std::make_shared<AudioClipSamples>(channels, frequency);
  // The job gets its own copy of the bytes, because the caller's view need not live until the
  // decode runs. Name and samples are copied here and moved only in the next statement, so the
  // order matters.
  AudioDecodeQueue::Post(std::string(bytes), name, samples, &DecodeBody);
  return AudioClip::CreatePending(std::move(name), std::move(samples));
}

}  // namespace Engine
