/*
 * Registers one loader for both extensions; it reads the file whole and leaves telling WAV from
 * Ogg to LoadAudioClip.
 */
#include "engine/audio/audio_clip_resources.h"

#include <optional>
#include <string>

#include "engine/audio/audio_clip_loader.h"
#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/resources/resources.h"

namespace Engine {

void RegisterAudioClipLoaders() {
  Resources::RegisterLoader<AudioClip>(
      {".wav", ".ogg"}, [](const ResourceFile& file) -> std::unique_ptr<AudioClip> {
        const std::optional<std::string> bytes = ReadWholeFile(file.file, "[Audio]");
        if (!bytes) {
          Log::Error("[Audio] Cannot read the clip '{}'", file.path);
          return nullptr;
        }
        // The whole resource path goes in, so an error line tells apart clips that share a file
        // name.
        return LoadAudioClip(*bytes, std::string(file.path));
      });
}

}  // namespace Engine
