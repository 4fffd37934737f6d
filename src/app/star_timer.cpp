/*
 * Counts a level's star time down frame by frame while it is played, turning the share left into a
 * star count for the game module. Spawning refills both times.
 */
#include "app/star_timer.h"

#include "client/level_data.h"
#include "engine/time/time.h"
#include "game/game_manager.h"

namespace App {

int StarTimer::StarsFor(float fill) {
  if (fill >= 0.75f) return 3;
  if (fill >= 0.5f) return 2;
  if (fill >= 0.25f) return 1;
  return 0;
}

void StarTimer::Update() {
  GameClient::GameModule* module = module_.Get();
  const GameManager* manager = GameManager::Ins();
  if (module == nullptr || manager == nullptr) return;
  // Every load and every restart passes through Spawning, so the clock starts over there.
  if (manager->State() == Game::GameState::Spawning) {
    const GameClient::LevelData* level = module->FindLevel(manager->Level());
    starTime_ = level != nullptr ? level->StarTime : 0.0f;
    useTime_ = starTime_;
    return;
  }
  // A level without star time stops here, so the division below has a positive divisor. The frame
  // that takes useTime_ below zero still reports 0 stars; later frames report nothing.
  if (starTime_ <= 0.0f || useTime_ < 0.0f || manager->State() != Game::GameState::Playing) return;
  useTime_ -= Engine::Time::DeltaTime();
  module->SaveStarForNow(StarsFor(useTime_ / starTime_));
}

}  // namespace App
