#pragma once
// The game's music: gentle loops whose end runs seamlessly into their start.

#include "signal.h"

namespace Sounds {

// "Audio/music_home": the home screen. 80 bpm in F major, electric piano arpeggios over a soft
// pad and bass, a bell melody; 8 bars, 24 s.
Stereo MakeHomeMusic();
// "Audio/music_game": playing a level. 96 bpm in C major, marimba, bass and a light shaker
// under an ocarina tune; 12 bars, 30 s.
Stereo MakeGameMusic();

}  // namespace Sounds
