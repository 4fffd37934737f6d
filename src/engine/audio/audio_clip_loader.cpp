/*
 * Picks a decoder by looking at the bytes themselves, so a wrong file extension does no harm.
 * Loading from disk reads the whole file and then takes the same path.
 */
#include "engine/audio/audio_clip_loader.h"

#include <optional>

#include "engine/audio/ogg_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/log.h"
#include "engine/platform/platform_file.h"

namespace Engine {

std::unique_ptr<AudioClip> LoadAudioClip(std::string_view bytes, std::string name) {
  if (LooksLikeWav(bytes)) return DecodeWav(bytes, std::move(name));
  if (LooksLikeOgg(bytes)) return LoadOggVorbisInBackground(bytes, std::move(name));
  Log::Error("[Audio] '{}' is neither a WAV nor an Ogg Vorbis file", name);
  return nullptr;
}

std::unique_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, "[Audio]");
  if (!bytes) {
    Log::Error("[Audio] No audio file at '{}'", path.string());
    return nullptr;
  }
  // The clip is named after the file without folder or extension: Audio/Click.wav becomes Click.
  return LoadAudioClip(*bytes, path.stem().string());
}

}  // namespace Engine
