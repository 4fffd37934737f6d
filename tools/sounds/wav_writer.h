#pragma once
// 16-bit PCM WAV files: for the shortest effects, where a compressed stream's headers would
// outweigh the sound itself and decoding would cost more than it saves.

#include <string>

#include "signal.h"

namespace Sounds {

// The file's bytes: mono from `mono`, at kSampleRate, samples rounded and clamped to 16 bits.
std::string EncodeWav(const Mono& mono);

}  // namespace Sounds
