#include "app/level_flow.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time/time.h"

namespace App {

void LevelFlow::Begin(GameClient::GameModule& module) {
  module_ = Engine::Handle<GameClient::GameModule>(&module);
  GameClient::GameModule::Links links = module.GetLinks();
  const Engine::Handle<LevelFlow> self(this);
  // The module calls these from inside the game manager's last landing; loading a level there
  // would clear the board under the manager's feet, so the flow only schedules.
  links.openWinDialog = [self] {
    if (LevelFlow* flow = self.Get()) flow->Schedule(Pending::NextLevel, kNextLevelDelay);
  };
  const auto restart = [self] {
    if (LevelFlow* flow = self.Get()) flow->Schedule(Pending::Restart, kRestartDelay);
  };
  links.openRevivalDialog = restart;
  links.openLoseDialog = restart;
  module.SetLinks(std::move(links));

  // A player who cleared the last level has it "unlocked" one past the table's end.
  const int level = std::clamp(module.UnlockedLevel(), 1, std::max(module.MaxLevel(), 1));
  if (!module.LoadLevel(level)) Engine::Log::Error("[LevelFlow] level {} could not be started", level);
}

void LevelFlow::Update() {
  if (pending_ == Pending::Nothing) return;
  secondsLeft_ -= Engine::Time::UnscaledDeltaTime();
  if (secondsLeft_ > 0.0f) return;
  const Pending what = pending_;
  pending_ = Pending::Nothing;
  secondsLeft_ = 0.0f;
  Run(what);
}

void LevelFlow::Schedule(Pending what, float seconds) {
  pending_ = what;
  secondsLeft_ = seconds;
}

void LevelFlow::Run(Pending what) {
  GameClient::GameModule* module = module_.Get();
  if (module == nullptr) {
    Engine::Log::Warning("[LevelFlow] the game module is gone; the flow stops");
    return;
  }
  // As the level-end dialogs will: the play is counted, and the interstitial rule sees the page
  // it ended on, before the next board drops.
  module->OnReSetGame(what == Pending::NextLevel ? "NextLevel" : "RestartLevel");
  if (what == Pending::NextLevel) {
    if (module->LoadNextLevel()) return;
    Engine::Log::Info("[LevelFlow] level {} is the last one; it starts again", module->NowLevel());
  }
  module->LoadLevel(module->NowLevel());
}

}  // namespace App
