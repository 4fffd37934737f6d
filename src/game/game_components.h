#pragma once
// Registers the match game's components, so that the Menu scene, the object templates and the
// spawn layouts may name them: MatchObject, SpawnSpace, GameRoot, Table, LevelData and
// GameManager with their fields (docs/game.md lists them).
//
// Call once at start-up, before the first template is read; calling again does no harm.

#include "engine/object/component_registry.h"

namespace Game {

void RegisterGameComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

}  // namespace Game
