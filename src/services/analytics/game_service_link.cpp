/*
 * Keeps one process-wide link, empty until Set replaces it whole; references from Get see the
 * replacement too.
 */
#include "services/analytics/game_service_link.h"

#include <utility>

namespace GameClient {
namespace {

GameServiceLink& CurrentLink() {
  static GameServiceLink link;
  return link;
}

}  // namespace

void GameServiceLink::Set(GameServiceLink link) {
  CurrentLink() = std::move(link);
}

const GameServiceLink& GameServiceLink::Get() {
  return CurrentLink();
}

}  // namespace GameClient
