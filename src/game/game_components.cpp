/*
 * Adds six component types to the registry passed in; a component class new to the game needs its
 * own Register line before data can name it.
 */
#include "game/game_components.h"

#include "game/game_manager.h"
#include "game/game_root.h"
#include "game/level_data_marker.h"
#include "game/match_object.h"
#include "game/spawn_space.h"
#include "game/table.h"

namespace Game {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Register<MatchObject>();
  registry.Register<SpawnSpace>();
  registry.Register<GameRoot>();
  registry.Register<Table>();
  registry.Register<LevelData>();
  registry.Register<GameManager>();
}

}  // namespace Game
