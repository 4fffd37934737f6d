#include "engine/object/component_registry.h"
#include "screens/board/game_board.h"
#include "screens/board/in_level_dialogs.h"
#include "screens/board/level_end_dialogs.h"
#include "screens/screen_registration.h"

namespace Screens {

// The classes of the in-game board page and the level-end and in-level dialogs.
void RegisterBoardScreens(Engine::ComponentRegistry& registry) {
  registry.Register<GameBoard>();
  registry.Register<GameWinDialog>();
  registry.Register<GameFailedProDialog>();
  registry.Register<GameLoseDialog>();
  registry.Register<PraiseDialog>();
  registry.Register<PauseDialog>();
  registry.Register<BuyPropDialog>();
  registry.Register<PiggyBankDialog>();
  registry.Register<GuideDialog>();
}

}  // namespace Screens
