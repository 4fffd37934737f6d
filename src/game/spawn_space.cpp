#include "game/spawn_space.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/transform.h"
#include "engine/time/waits.h"
#include "game/game_manager.h"
#include "game/game_root.h"
#include "game/kind_sharing.h"
#include "game/match_object.h"

namespace Game {

void SpawnSpace::Awake() {
  SpawnTypes.clear();
  for (Engine::MeshRenderer* marker : GetComponentsInChildren<Engine::MeshRenderer>(true))
    marker->SetEnabled(false);
}

float SpawnSpace::WeightsRate() const {
  const GameRoot* root = GameRoot::Ins();
  if (root == nullptr) return 1.0f;
  return WeightShare(Weights, root->AllWeights(), static_cast<int>(root->LiveSpawnSpaces().size()));
}

void SpawnSpace::AddTypes(const std::vector<MatchType>& types) {
  SpawnTypes.insert(SpawnTypes.end(), types.begin(), types.end());
}

void SpawnSpace::Clear() {
  // A drop still running would go on spawning kinds that no longer belong to any level.
  if (spawning_) StopRoutine(spawning_);
  spawning_ = {};
  SpawnTypes.clear();
  SpawnDone = false;
}

void SpawnSpace::StartSpawn(std::function<void()> onDone) {
  SpawnDone = false;
  if (spawning_) StopRoutine(spawning_);
  if (!GetSceneObject().ActiveInHierarchy()) {
    Engine::Log::Error("[SpawnSpace] '{}' is inactive and drops none of its {} objects", Name(),
                       SpawnTypes.size());
    SpawnDone = true;
    if (onDone) onDone();
    return;
  }
  spawning_ = StartRoutine(SpawnRoutine(std::move(onDone)));
}

Engine::Routine SpawnSpace::SpawnRoutine(std::function<void()> onDone) {
  int index = 0;
  // By index: the list belongs to the space, and nothing but Clear (which stops this routine)
  // may change it while the drop runs.
  for (std::size_t next = 0; next < SpawnTypes.size(); ++next) {
    GameManager* manager = GameManager::Ins();
    if (manager == nullptr) {
      Engine::Log::Error("[SpawnSpace] '{}' has no game manager to spawn for", Name());
      break;
    }
    MatchObject* matchObject = manager->SpawnMatchObject(SpawnTypes[next], true);
    if (matchObject == nullptr) continue;
    const Engine::Vector3 position = GetSpawnPos(index);
    ++index;
    // Odd and even drops turn opposite ways, so neighbours do not spin as one block.
    const Engine::Vector3 axis = index % 2 == 1 ? Engine::kVector3Right : Engine::kVector3Left;
    const GameRoot* root = GameRoot::Ins();
    matchObject->SpawnDrop(position, axis, root != nullptr ? root->MatchRoot.Get() : nullptr);
    co_await Engine::WaitForSeconds(kSpawnInterval);
  }
  spawning_ = {};
  SpawnDone = true;
  if (onDone) onDone();
}

Engine::Vector3 SpawnSpace::AnchorPosition(std::size_t anchor) const {
  // A missing or destroyed anchor drops at the space itself rather than nowhere.
  const Engine::SceneObject* point = anchor < SpawnPoints.size() ? SpawnPoints[anchor].Get() : nullptr;
  const Engine::Vector3 position = (point != nullptr ? point->GetTransform() : GetTransform()).Position();
  return {position.x, MatchObject::kBoardHeight, position.z};
}

Engine::Vector3 SpawnSpace::GetSpawnPos(int index) const {
  if (SpawnPoints.empty()) return AnchorPosition(0);
  const auto count = static_cast<long long>(SpawnPoints.size());
  const long long wrapped = ((static_cast<long long>(index) % count) + count) % count;
  return AnchorPosition(static_cast<std::size_t>(wrapped));
}

Engine::Vector3 SpawnSpace::GetRandomPos() const {
  if (SpawnPoints.empty()) return AnchorPosition(0);
  const int anchor = Engine::Random::Global().Range(0, static_cast<int>(SpawnPoints.size()));
  return AnchorPosition(static_cast<std::size_t>(anchor));
}

}  // namespace Game
