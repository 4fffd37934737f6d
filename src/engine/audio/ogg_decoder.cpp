#include "engine/audio/ogg_decoder.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/stb_vorbis_include.h"
#include "engine/log.h"

namespace Engine {

bool LooksLikeOgg(std::string_view bytes) {
  return bytes.size() >= 4 && bytes.substr(0, 4) == "OggS";
}

std::unique_ptr<AudioClip> DecodeOggVorbis(std::string_view bytes, std::string name) {
  if (!LooksLikeOgg(bytes)) {
    Log::Error("[Audio] '{}' is not an Ogg file: it lacks the OggS header", name);
    return nullptr;
  }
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
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
  return AudioClip::Create(std::move(name), channels, frequency, std::move(samples));
}

}  // namespace Engine
