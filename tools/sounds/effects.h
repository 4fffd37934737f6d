#pragma once
// The game's sound effects, each mixed to its final level.

#include "signal.h"

namespace Sounds {

// "Audio/down": an object lands on the table. A soft, short wooden tick (mono).
Mono MakeDown();
// "Audio/click": a UI button. A small, dry click (mono).
Mono MakeClick();
// "Audio/disappear": three alike vanish. A bright rising chime with sparkles (stereo).
Stereo MakeDisappear();
// "Audio/win": the level is won. A short rising fanfare into a major chord (stereo).
Stereo MakeWin();

}  // namespace Sounds
