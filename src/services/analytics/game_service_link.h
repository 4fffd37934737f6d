#pragma once
// GameServiceLink: where the statistics module starts the game-service client and hands it the
// account. The client lives in its own part of the services layer; until it fills this link, the
// start-up leaves one log line and the game runs without session records.

#include <functional>
#include <memory>
#include <string>

namespace GameClient {

class VantorConfig;

struct GameServiceLink {
  // VantorCenter.Init with this game's identity.
  std::function<void(std::shared_ptr<const VantorConfig> config)> init;
  // VantorCenter.SetAccount.
  std::function<void(const std::string& id, const std::string& name)> setAccount;
  // VantorCenter.SetValid.
  std::function<void()> setValid;

  // Replaces the link; an empty member falls back to the log line.
  static void Set(GameServiceLink link);
  static const GameServiceLink& Get();
};

}  // namespace GameClient
