#pragma once
// LevelFlow: plays the levels one after another while the game has no home page and no
// level-end dialogs. It stands in for those dialogs through the game module's links, so the
// module's own rules (unlocking, stars, the revival offer's turn) run as they will with them:
//   - begun (the client ready): the highest unlocked level;
//   - a win (the module's win dialog): after kNextLevelDelay the next level
//     (GameModule::LoadNextLevel); after the last level, that level again;
//   - a loss (the revival offer or the lose dialog): after kRestartDelay the same level again.
// Each time it first ends the play as the dialogs' buttons do (GameModule::OnReSetGame with
// "NextLevel" or "RestartLevel"), which counts it for the level-pass interstitial.
// A component: it counts its delays in its own Update, on unscaled time, so it waits on any
// scene object that stays while levels change (the app puts it beside the client).

#include "client/game_module.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace App {

class LevelFlow final : public Engine::Behaviour {
 public:
  // Seconds the won board stays in view before the next level drops.
  static constexpr float kNextLevelDelay = 1.5f;
  // Seconds the full table stays in view before the level starts again.
  static constexpr float kRestartDelay = 1.0f;

  enum class Pending { Nothing, NextLevel, Restart };

  LevelFlow() = default;
  LevelFlow(const LevelFlow&) = default;

  // Takes the module's win, revival and lose dialog links (the others stay) and loads the
  // highest unlocked level that exists. Once this flow is destroyed the links do nothing.
  void Begin(GameClient::GameModule& module);

  // What the flow waits to do, and how many seconds are left.
  Pending Next() const { return pending_; }
  float SecondsLeft() const { return secondsLeft_; }

 protected:
  void Update() override;

 private:
  void Schedule(Pending what, float seconds);
  void Run(Pending what);

  Engine::Handle<GameClient::GameModule> module_;
  Pending pending_ = Pending::Nothing;
  float secondsLeft_ = 0.0f;
};

}  // namespace App
