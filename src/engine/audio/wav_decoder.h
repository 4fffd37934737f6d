#pragma once
// Reads RIFF WAVE files: integer PCM of 8 (unsigned), 16, 24 and 32 bits and IEEE float of 32 and
// 64 bits, plain or in the extensible header, mono or stereo, at any rate. Chunks other than
// "fmt " and "data" are skipped. A file whose data chunk claims more bytes than it has (an
// interrupted write or download) keeps the whole frames it has, with a warning line; every other
// fault gives an error line naming the clip and null.

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

// True when the bytes start like a WAV file ("RIFF" ... "WAVE").
bool LooksLikeWav(std::string_view bytes);

std::unique_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string name);

}  // namespace Engine
