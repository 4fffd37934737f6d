/*
 * Takes a copy of the module's links, fills in five callbacks that forward to the manager, and
 * stores the whole set back, so callbacks it does not assign are kept.
 */
#include "game/game_module_links.h"

#include "engine/object/handle.h"
#include "game/game_manager.h"

namespace Game {

void LinkGameManager(GameClient::GameModule& module) {
  GameClient::GameModule::Links links = module.GetLinks();
  links.loadLevel = [](int level) {
    GameManager* manager = GameManager::Ins();
    return manager != nullptr && manager->LoadLevel(level);
  };
  // The callback can outlive the module, so it captures a handle instead of the reference; once
  // the module is destroyed the handle reads null and the level is 0.
  links.currentLevel = [moduleHandle = Engine::Handle<GameClient::GameModule>(&module)] {
    if (const GameManager* manager = GameManager::Ins()) return manager->Level();
    const GameClient::GameModule* game = moduleHandle.Get();
    return game != nullptr ? game->NowLevel() : 0;
  };
  links.revertOpt = [] {
    GameManager* manager = GameManager::Ins();
    return manager != nullptr && manager->RevertLastOpt();
  };
  links.autoDis = [] {
    GameManager* manager = GameManager::Ins();
    return manager != nullptr && manager->AutoDis();
  };
  links.rePos = [] {
    GameManager* manager = GameManager::Ins();
    return manager != nullptr && manager->RePos();
  };
  module.SetLinks(std::move(links));
}

}  // namespace Game
