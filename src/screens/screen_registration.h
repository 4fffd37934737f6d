#pragma once
// Makes every screen and dialog class nameable in the templates under "UI/": the menu side (boot,
// home page, level list, coins, wallpapers, settings), the board side (the in-game page, the
// level-end and in-level dialogs), the rewards (sign-in, lucky wheel) and the online services'
// dialogs (redeem code).

#include "engine/object/component_registry.h"

namespace Screens {

void RegisterScreens(Engine::ComponentRegistry& registry);

// One per area, each in its own folder.
void RegisterMenuScreens(Engine::ComponentRegistry& registry);
void RegisterBoardScreens(Engine::ComponentRegistry& registry);
void RegisterRewardScreens(Engine::ComponentRegistry& registry);
void RegisterServiceScreens(Engine::ComponentRegistry& registry);

}  // namespace Screens
