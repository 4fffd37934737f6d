/*
 * Answers where a slot lies in the world from the anchors set in the scene, reading the anchor
 * anew on every call.
 */
#include "game/table.h"

#include "client/game_module.h"
#include "engine/log.h"
#include "engine/object/transform.h"
#include "game/match_object.h"

namespace Game {

void Table::Awake() {
  Singleton::Awake();
  // Only the length of the row is checked here; an empty handle within it shows up when its slot
  // is asked for.
  if (static_cast<int>(TransPositions.size()) < GameClient::GameModule::MaxTableCount) {
    Engine::Log::Error("[Table] '{}' has {} slot anchors for a table of {} slots", Name(),
                       TransPositions.size(), GameClient::GameModule::MaxTableCount);
  }
}

std::optional<Engine::Vector3> Table::SlotPosition(int index) const {
  // The range is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  const Engine::SceneObject* anchor = index >= 0 && index < static_cast<int>(TransPositions.size())
                                          ? TransPositions[static_cast<std::size_t>(index)].Get()
                                          : nullptr;
  if (anchor == nullptr) {
    Engine::Log::Error("[Table] No slot anchor {} on '{}'", index, Name());
    return std::nullopt;
  }
  const Engine::Vector3 position = anchor->GetTransform().Position();
  return Engine::Vector3{position.x, MatchObject::kBoardHeight, position.z};
}

}  // namespace Game
