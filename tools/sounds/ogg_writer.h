#pragma once
// Ogg Vorbis files through libvorbisenc, for the music and the longer effects. The stream's
// serial number is fixed, so the same samples always give the same bytes.

#include <string>

#include "signal.h"

namespace Sounds {

// The file's bytes at kSampleRate; `quality` is libvorbis's VBR quality (-0.1 .. 1).
std::string EncodeOggVorbis(const Stereo& stereo, float quality);

}  // namespace Sounds
