/*
 * Keeps handles to the spawn spaces below the board root and picks drop places among them. The
 * list and the weight sum are a snapshot taken in Awake, so GetSpawnSpace has to run again after a
 * layout is added. Readers of living spaces filter that snapshot, while the sum stays as it was
 * until the next collect or clear.
 */
#include "game/game_root.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/runtime.h"
#include "game/spawn_space.h"

namespace Game {

void GameRoot::Awake() {
  Singleton::Awake();
  GetSpawnSpace();
}

std::vector<SpawnSpace*> GameRoot::LiveSpawnSpaces() const {
  std::vector<SpawnSpace*> live;
  for (const auto& space : spawnSpaces_) {
    // A space awaiting destruction can still be reached through its handle, so the mark is tested
    // as well as null.
    if (SpawnSpace* alive = space.Get(); alive != nullptr && !alive->IsMarkedForDestroy())
      live.push_back(alive);
  }
  return live;
}

void GameRoot::GetSpawnSpace() {
  spawnSpaces_.clear();
  long long sum = 0;
  for (SpawnSpace* space : GetComponentsInChildren<SpawnSpace>()) {
    spawnSpaces_.emplace_back(space);
    sum += std::max(space->Weights, 0);
  }
  allWeights_ = static_cast<int>(std::min<long long>(sum, 0x7fffffffLL));
}

void GameRoot::ClearSpawnSpace() {
  for (SpawnSpace* space : LiveSpawnSpaces())
    Engine::DestroyImmediate(&space->GetSceneObject());
  spawnSpaces_.clear();
  allWeights_ = 0;
  if (Engine::SceneObject* layouts = SpawnSpaceRoot.Get()) {
    // Destroying children while counting up would shift the indices and skip siblings, so they are
    // gathered first.
    std::vector<Engine::Handle<Engine::SceneObject>> children;
    for (int index = 0; index < layouts->ChildCount(); ++index)
      children.push_back(layouts->GetChild(index)->GetHandle());
    for (const auto& child : children)
      Engine::DestroyImmediate(child.Get());
  }
}

SpawnSpace* GameRoot::GetRandomSpawnSpace() const {
  const std::vector<SpawnSpace*> live = LiveSpawnSpaces();
  if (live.empty()) return nullptr;
  return live[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int>(live.size())))];
}

Engine::SceneObject& GameRoot::LayoutParent() const {
  if (Engine::SceneObject* root = SpawnSpaceRoot.Get()) return *root;
  return GetSceneObject();
}

}  // namespace Game
