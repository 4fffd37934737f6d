/*
 * Fills the links of the game module and the game manager with calls into the board's screens.
 * Both sets are taken as copies, changed and written back, so entries not named here keep their
 * values. The links that need the board look up GameBoard::Ins() when called, and do nothing or
 * give 0 while there is none.
 */
#include "screens/board/board_links.h"

#include <utility>

#include "engine/scene/camera.h"
#include "game/game_manager.h"
#include "screens/board/board_host.h"
#include "screens/board/game_board.h"
#include "screens/board/level_end_dialogs.h"

namespace Screens {

void LinkBoardScreens(GameClient::GameModule& module) {
  GameClient::GameModule::Links links = module.GetLinks();
  links.openWinDialog = [] { GameWinDialog::Show(); };
  links.openRevivalDialog = [] { GameFailedProDialog::Show(); };
  links.openLoseDialog = [] { GameLoseDialog::Show(); };
  links.boardUseTime = [] {
    const GameBoard* board = GameBoard::Ins();
    return board != nullptr ? board->haveUseTime : 0.0f;
  };
  links.resetBoardUseTime = [] {
    if (GameBoard* board = GameBoard::Ins()) board->ResetHaveUseTime();
  };
  links.refreshBankText = [] {
    if (GameBoard* board = GameBoard::Ins()) board->ReFreshBankGetMoney();
  };
  // The triple vanished on the 3D board; the coins fly on the overlay, whose world is the screen.
  links.playBankCoinFlight = [](float x, float y, float z) {
    GameBoard* board = GameBoard::Ins();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the point cannot be projected, so the flight is skipped.
    if (board == nullptr || camera == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(Engine::Vector3(x, y, z));
    // The projected z is dropped: the coins fly in the plane z = 0, where FlyCoin keeps them.
    board->GetCurrencyEff(Engine::Vector3(screen.x, screen.y, 0.0f));
  };
  links.backToHome = [] { BackToHomePage(); };
  module.SetLinks(std::move(links));

  GameManager::Links manager = GameManager::GetLinks();
  manager.levelSpawned = [] {
    if (GameBoard* board = GameBoard::Ins()) board->OpenGuideDialog();
  };
  GameManager::SetLinks(std::move(manager));
}

}  // namespace Screens
