#pragma once
// ALSA's library prints every error to stderr itself (eight lines for a machine without a sound
// card) before SDL even reports the failure, which the audio device logs in one line of its own.

namespace Engine {

// Turns ALSA's own error printing off for the process, when the library is there at all. Call
// before SDL's audio starts; calling again does nothing.
void SilenceAlsaErrors();

}  // namespace Engine
