#pragma once
// Points the game module at the game manager: the links the module needs from the match game
// (loading a level, the level being played, the three props), added to whatever links it has.
// Each looks the manager up (GameManager::Ins()) when called, so they may be set before the
// scene "Menu" exists; without a manager a load does nothing and answers false (as does a level
// the manager refuses), the level is the module's NowLevel and the props answer false.

#include "client/game_module.h"

namespace Game {

void LinkGameManager(GameClient::GameModule& module);

}  // namespace Game
