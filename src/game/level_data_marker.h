#pragma once
// Game::LevelData: an empty marker component that scenes may put on the board's level objects.
// Nothing reads it; it is registered so that files naming it load cleanly. (The level's record
// is GameClient::LevelData, a row of the table "Level".)

#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace Game {

class LevelData : public Engine::Behaviour {
  ENGINE_COMPONENT(LevelData)

 public:
  LevelData() = default;
  LevelData(const LevelData&) = default;
};

}  // namespace Game
