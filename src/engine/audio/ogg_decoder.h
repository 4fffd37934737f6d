#pragma once
// Reads Ogg Vorbis files, mono or stereo, decoding the whole stream at load (the game's clips are
// short sounds and a few music tracks). A stream that does not decode gives an error line naming
// the clip and null.

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

// True when the bytes start with an Ogg page ("OggS").
bool LooksLikeOgg(std::string_view bytes);

std::unique_ptr<AudioClip> DecodeOggVorbis(std::string_view bytes, std::string name);

}  // namespace Engine
