#pragma once
// StarTimer: the level's star count while the game has no board page, whose star timer it
// stands in for. Each level starts with its StarTime seconds (Spawning resets it); while the game
// manager is Playing the time runs down on scaled time (so a pause stops it), and the count, 3
// while at least three quarters are left, 2 from half, 1 from a quarter, else 0, goes to the game
// module (GameModule::SaveStarForNow), which keeps it for the win. Time that has run out stays at
// 0 stars.

#include "client/game_module.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace App {

class StarTimer final : public Engine::Behaviour {
 public:
  StarTimer() = default;
  StarTimer(const StarTimer&) = default;

  void SetModule(GameClient::GameModule& module) {
    module_ = Engine::Handle<GameClient::GameModule>(&module);
  }

  // Star seconds left in the level being played; negative once they ran out.
  float SecondsLeft() const { return useTime_; }
  // The count for a share of the star time left (0..1).
  static int StarsFor(float fill);

 protected:
  void Update() override;

 private:
  Engine::Handle<GameClient::GameModule> module_;
  float starTime_ = 0.0f;
  float useTime_ = 0.0f;
};

}  // namespace App
