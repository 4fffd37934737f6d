#pragma once
// Points the game module and the game manager at the board side's screens: the win, revival and
// lose dialogs, the board page's play time, bank text and coin flight, the way home (the host's
// backToHome), and the guide the board opens once a level has spawned. Links the screens do not
// own stay as they were.

#include "client/game_module.h"

namespace Screens {

void LinkBoardScreens(GameClient::GameModule& module);

}  // namespace Screens
