#pragma once
// Reads Ogg Vorbis files, mono or stereo, into whole clips (the game's clips are short sounds and
// a few music tracks). A stream that does not decode gives an error line naming the clip and null.

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

// True when the bytes start with an Ogg page ("OggS").
bool LooksLikeOgg(std::string_view bytes);

// Decodes the whole stream before it returns.
std::unique_ptr<AudioClip> DecodeOggVorbis(std::string_view bytes, std::string name);

// Checks the headers now and decodes the audio on the background queue (audio_decode_queue.h):
// the clip comes back at once with its channels and frequency, its samples later. Headers that do
// not decode give null as above. A stream whose length the headers cannot tell is decoded before
// it returns. Should the audio break off part-way, the clip keeps what decoded before the break
// (as the whole decode does) with a warning line; when nothing decodes at all, an error line and
// the clip has no samples and plays silence.
std::unique_ptr<AudioClip> LoadOggVorbisInBackground(std::string_view bytes, std::string name);

}  // namespace Engine
