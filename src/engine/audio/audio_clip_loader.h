#pragma once
// Loading clips from their file bytes: the function the resource system registers for ".wav" and
// ".ogg". The format is told by the bytes' own header, not by the name, so a mislabelled file
// still loads. Faults give an error line naming the clip and null, never an exception. Ogg clips
// come back with their headers checked and their audio still decoding (ogg_decoder.h).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

// A WAV or Ogg Vorbis file's bytes as a clip called `name`.
std::unique_ptr<AudioClip> LoadAudioClip(std::string_view bytes, std::string name);

// The file at `path`, named after its file name without the extension (as Unity names clips).
// A missing or unreadable file gives an error line and null.
std::unique_ptr<AudioClip> LoadAudioClipFile(const std::filesystem::path& path);

}  // namespace Engine
